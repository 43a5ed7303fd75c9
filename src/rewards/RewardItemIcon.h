// The icons that reward slots show: a dress or scene item's icon looked up by code, loaded
// synchronously (a slot is a single small sprite). Used by the daily, online and gift screens.
// Rule: a code that is not in its catalogue, or has no icon, gives nothing; the caller leaves
// the slot empty.
#pragma once

#include <optional>
#include <string_view>

#include "data/DressDb.h"
#include "data/ItemDb.h"
#include "platform/render/Sprite.h"

namespace rewards {

std::optional<engine::Sprite> DressIcon(const DressDb& dressDb, std::string_view code);
std::optional<engine::Sprite> ItemIcon(const ItemDb& itemDb, std::string_view code);
/// The sprite behind a picture reference of the reward content (card and outfit pictures).
std::optional<engine::Sprite> Picture(const Kova::AssetReference& reference);

}  // namespace rewards
