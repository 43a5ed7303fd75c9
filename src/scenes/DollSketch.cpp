/*
 * Both entry points empty the holder, then hand a drawing callback to one shared walk over the
 * doll's slots. The walk looks up each worn code in the dress catalogue and passes on the picture,
 * the slot's colour and a running order. The world version uses that order for sorting; the UI
 * version ignores it and relies on the images being created back to front.
 */
#include "scenes/DollSketch.h"

#include <array>
#include <memory>

#include "data/DressDb.h"
#include "platform/core/SceneObject.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/storage/SpriteAsset.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace scenes {

namespace {

// Back to front: what is worn over what.
constexpr std::array kDrawOrder{
    DressItemType::Wings,    DressItemType::HairBeside, DressItemType::Body,      DressItemType::Eyes,
    DressItemType::Eyebrow,  DressItemType::Nose,       DressItemType::Mouth,     DressItemType::Socks,
    DressItemType::Shoes,    DressItemType::Pants,      DressItemType::ShortSkirt, DressItemType::TShirt,
    DressItemType::LongSkirt, DressItemType::Jacket,    DressItemType::Necklace,  DressItemType::Earring,
    DressItemType::Glasses,  DressItemType::HairFront,  DressItemType::Hat,       DressItemType::Bag,
    DressItemType::Stickers};

template <class Draw>
void ForEachWornPicture(const DollData& doll, Draw draw) {
  // Rises only when a picture is drawn, so the orders have no gaps: a doll wearing just a body and
  // a hat gets 1 and 2, not their places 3 and 19 in the list.
  int order = 1;
  for (DressItemType type : kDrawOrder) {
    const DollItemData* slot = doll.Slot(type);
    if (!slot || slot->code.empty()) continue;
    DressDataRef item = DressDb::Asset().Find(slot->code);
    // A code the catalogue doesn't hold leaves its part out without an error, like an empty slot.
    if (!item) continue;
    if (auto picture = item->GetAssetRef<engine::SpriteAsset>()) draw(*picture, slot->color, order++);
  }
}

void Clear(engine::SceneObject& holder) {
  for (engine::SceneObject* child : holder.Children()) engine::Destroy(child);
}

}  // namespace

void SketchDollInWorld(engine::SceneObject& holder, const DollData& doll) {
  Clear(holder);
  ForEachWornPicture(doll, [&](const engine::SpriteAsset& picture, engine::Color color, int order) {
    auto* renderer = engine::SceneObject::Create("Part", &holder)->AddComponent<engine::SpriteRenderer>();
    renderer->sprite = engine::Sprite(picture);
    renderer->color = color;
    renderer->sortingOrder = order;
  });
}

void SketchDollInUi(engine::SceneObject& holder, const DollData& doll) {
  Clear(holder);
  ForEachWornPicture(doll, [&](const engine::SpriteAsset& picture, engine::Color color, int) {
    auto* rect = engine::CreateUIObject("Part", &holder);
    rect->Stretch();
    auto* image = rect->sceneObject().AddComponent<engine::Image>();
    image->sprite = engine::Sprite(picture);
    image->color = color;
    image->preserveAspect = true;
    // Pointer hits pass through the picture to whatever control lies behind it.
    image->raycastTarget = false;
  });
}

}  // namespace scenes
