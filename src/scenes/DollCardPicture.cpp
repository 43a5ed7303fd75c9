#include "scenes/DollCardPicture.h"

#include "data/DressDb.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "scenes/DollTemplate.h"
#include "scenes/ScreenKit.h"
#include "screens/BtnDollItem.h"
#include "screens/DollPreviews.h"

namespace scenes {

namespace {
// The picture fills the card below its label, pixel for pixel at the reference size.
constexpr int kPictureWidth = 320, kPictureHeight = 300;
}  // namespace

DollPreviews* AddDollPreviews(engine::SceneObject& gallery) {
  auto* previews = gallery.AddComponent<DollPreviews>();
  previews->width = kPictureWidth;
  previews->height = kPictureHeight;
  previews->dollTemplate = [](engine::SceneObject& parent) { return CreateDoll(&parent, &DressDb::Asset()); };
  return previews;
}

void BuildDollCardPicture(BtnDollItem& card, engine::RectTransform& cardRect) {
  engine::Vector2 size{kPictureWidth, kPictureHeight};
  // A soft blush stage behind her; the dots on it wait for her picture.
  auto* stage = Place("DollStage", &cardRect.sceneObject(), {0.5f, 1}, {size.x - 110, size.y - 60}, {0, -72});
  kit::Rounded(stage, kit::colors::Blush, 40)->raycastTarget = false;
  auto* waiting = Fill("DollPlaceholder", &stage->sceneObject());
  AddLabel(waiting, "…", 80, HexA(0x5B2A4E60), engine::TextAnchor::MiddleCenter, true)->raycastTarget = false;
  card.dollPlaceholder = &waiting->sceneObject();

  auto* picture = Place("Doll", &cardRect.sceneObject(), {0.5f, 1}, size, {0, -62});
  auto* image = picture->sceneObject().AddComponent<engine::Image>();
  image->preserveAspect = true;
  image->raycastTarget = false;
  card.doll = image;
  picture->sceneObject().SetActive(false);
}

}  // namespace scenes
