/*
 * Turns reward codes, picture references and item kinds into what a slot or card can show. The two
 * icon functions look a code up in their own catalogue and share one helper, which hides the
 * image, starts the load and shows the image again from the callback. Picture loads at once and
 * returns its result, while the naming functions only build text and touch no scene object.
 */
#include "rewards/RewardItemIcon.h"

#include <cctype>

#include "framework/AssetReferenceUntils.h"
#include "platform/core/SceneObject.h"
#include "platform/storage/SpriteAsset.h"

namespace rewards {

namespace {

// Hidden before the record is checked, so an unknown code also clears an icon left from earlier
// use.
void ShowIconOf(engine::Image* image, const BaseItemData* record) {
  if (!image) return;
  image->sceneObject().SetActive(false);
  if (!record) return;
  engine::Ref<engine::Image> target(image);
  Kova::AssetReferenceUntils::GetAssetAsync<engine::SpriteAsset>(
      record->icon, [target](std::shared_ptr<const engine::SpriteAsset> sprite) {
        engine::Image* shown = target.get();
        // A failed load leaves the image hidden.
        if (!shown || !sprite) return;
        shown->sprite = engine::Sprite(*sprite);
        shown->sceneObject().SetActive(true);
      });
}

}  // namespace

void ShowDressIcon(engine::Image* image, const DressDb& dressDb, std::string_view code) {
  ShowIconOf(image, dressDb.Find(code).get());
}

void ShowItemIcon(engine::Image* image, const ItemDb& itemDb, std::string_view code) {
  ShowIconOf(image, itemDb.Find(code).get());
}

// These are words for the player and may differ from the enumerator: LongSkirt gives "dress" and
// Body gives "look".
std::string_view KindName(DressItemType type) {
  using T = DressItemType;
  switch (type) {
    case T::Wings: return "wings";
    case T::HairBeside: return "hairstyle";
    case T::Body: return "look";
    case T::Eyebrow: return "eyebrows";
    case T::Eyes: return "eyes";
    case T::Nose: return "nose";
    case T::Mouth: return "smile";
    case T::Earring: return "earrings";
    case T::Stickers: return "face sticker";
    case T::Glasses: return "glasses";
    case T::HairFront: return "fringe";
    case T::Hat: return "hat";
    case T::TShirt: return "top";
    case T::Pants: return "trousers";
    case T::ShortSkirt: return "skirt";
    case T::Socks: return "socks";
    case T::Shoes: return "shoes";
    case T::LongSkirt: return "dress";
    case T::Necklace: return "necklace";
    case T::Jacket: return "jacket";
    case T::Bag: return "bag";
  }
  // Reached for a value without a case. With no default label, compilers that check enum switches
  // can report a kind left out.
  return "item";
}

std::string_view KindName(ItemType type) {
  switch (type) {
    case ItemType::Character: return "doll";
    case ItemType::Background: return "backdrop";
    case ItemType::Emoticon: return "sticker";
    case ItemType::ChatFrame: return "chat bubble";
    case ItemType::Alphabet: return "letters";
    case ItemType::Pet: return "pet";
  }
  return "item";
}

std::string KindsCaption(const std::vector<std::string_view>& names) {
  std::string caption;
  for (std::size_t i = 0; i < names.size(); ++i) {
    // The last name is joined by " and ", earlier ones by a comma. Two names therefore get no
    // comma, and a single name gets no joiner.
    if (i > 0) caption += i + 1 == names.size() ? " and " : ", ";
    caption += names[i];
  }
  // toupper is undefined for negative values, hence the cast to unsigned char; the check keeps an
  // empty caption from being indexed.
  if (!caption.empty()) caption[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(caption[0])));
  return caption;
}

// An unset reference and a failed load both give nullopt, so the caller needs one fallback.
std::optional<engine::Sprite> Picture(const Kova::AssetReference& reference) {
  if (!reference.RuntimeKeyIsValid()) return std::nullopt;
  auto asset = Kova::AssetReferenceUntils::GetAsset<engine::SpriteAsset>(reference);
  if (!asset) return std::nullopt;
  return engine::Sprite(*asset);
}

}  // namespace rewards
