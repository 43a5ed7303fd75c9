// A scene item of the item catalogue (background, emoticon, chat frame, letter, pet).
// Held by ItemDb; also copied whole into the stored home room.
#pragma once

#include <memory>

#include "data/GameItemData.h"
#include "data/ItemType.h"

struct ItemData : GameItemData<ItemType> {};

using ItemDataRef = std::shared_ptr<const ItemData>;

void to_json(Kova::Json& json, const ItemData& record);
void from_json(const Kova::Json& json, ItemData& record);
