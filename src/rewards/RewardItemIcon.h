// The icons that reward slots show: a dress or scene item's icon looked up by code, put on the
// slot's image once loaded (a browser fetches item icons when first needed); the pictures of
// the reward content, loaded synchronously; and the words a card names a reward by
// ("earrings", "a backdrop"). Used by the daily, online and gift screens.
// Rule: a code that is not in its catalogue, or has no icon, gives nothing; the slot stays
// empty.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/DressDb.h"
#include "data/ItemDb.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"

namespace rewards {

/// Hides `image` until the icon is loaded (at once when it already is), then shows it there.
/// The image may be gone by then.
void ShowDressIcon(engine::Image* image, const DressDb& dressDb, std::string_view code);
void ShowItemIcon(engine::Image* image, const ItemDb& itemDb, std::string_view code);
/// What a card calls an item of this kind, in lower case ("long skirt", "backdrop").
std::string_view KindName(DressItemType type);
std::string_view KindName(ItemType type);
/// Kind names joined for a card: "Earrings, backdrop and sticker".
std::string KindsCaption(const std::vector<std::string_view>& kinds);
/// The sprite behind a picture reference of the reward content (card and outfit pictures).
std::optional<engine::Sprite> Picture(const Kova::AssetReference& reference);

}  // namespace rewards
