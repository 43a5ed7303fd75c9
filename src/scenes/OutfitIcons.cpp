/*
 * Turns a saved doll's worn parts into at most four icons, laid out two by two. Each quarter has
 * its own list of part types in order of preference, and the first worn part found in the
 * catalogue supplies the icon. All four picks are made first and then placed by index.
 */
#include "scenes/OutfitIcons.h"

#include <array>
#include <initializer_list>

#include "data/DressDb.h"
#include "platform/core/SceneObject.h"
#include "platform/storage/SpriteAsset.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace scenes {

namespace {

// The first part worn among `types`, as its catalogue item.
DressDataRef FirstWorn(const DollData& doll, std::initializer_list<DressItemType> types) {
  // A worn code the catalogue doesn't know is passed over, so the next type gets its turn.
  for (DressItemType type : types)
    if (const DollItemData* slot = doll.Slot(type); slot && !slot->code.empty())
      if (DressDataRef item = DressDb::Asset().Find(slot->code)) return item;
  return nullptr;
}

}  // namespace

void ShowOutfitIcons(engine::SceneObject& holder, const DollData& doll) {
  for (engine::SceneObject* child : holder.Children()) engine::Destroy(child);
  const std::array<DressDataRef, 4> shown{
      FirstWorn(doll, {DressItemType::HairFront, DressItemType::HairBeside}),
      FirstWorn(doll, {DressItemType::LongSkirt, DressItemType::Jacket, DressItemType::TShirt, DressItemType::Body}),
      FirstWorn(doll, {DressItemType::ShortSkirt, DressItemType::Pants, DressItemType::Socks}),
      FirstWorn(doll, {DressItemType::Shoes, DressItemType::Bag, DressItemType::Hat})};
  for (int i = 0; i < 4; ++i) {
    if (!shown[i]) continue;
    auto picture = shown[i]->GetIConRef();
    if (!picture) continue;
    auto* cell = engine::CreateUIObject("Icon", &holder);
    // The index alone sets the place, so a skipped entry leaves a gap: 0 gives (0, 0.5), top left,
    // and 3 gives (0.5, 0), bottom right.
    cell->anchorMin = {(i % 2) * 0.5f, (1 - i / 2) * 0.5f};
    cell->anchorMax = {cell->anchorMin.x + 0.5f, cell->anchorMin.y + 0.5f};
    cell->sizeDelta = {-8, -8};
    auto* image = cell->sceneObject().AddComponent<engine::Image>();
    image->sprite = engine::Sprite(*picture);
    image->preserveAspect = true;
    image->raycastTarget = false;
  }
}

}  // namespace scenes
