// The card of the store notice: a rounded card over the top bar of the game canvas, above every
// screen and popup, with the words wrapped inside; a tap on it sends it away. A toast: a newer
// one (a photo's confirmation) puts it away.
#include "platform/core/SceneObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Toast.h"
#include "scenes/GameScreens.h"
#include "scenes/ScreenKit.h"
#include "screens/StoreNotice.h"

namespace scenes {

void BuildStoreNotice(engine::SceneObject& canvas) {
  auto* card = kit::Card("StoreNotice", &canvas, {0.5f, 1.0f}, {960, 216}, {0, -24}, palette::Card, 40);
  card->sceneObject().AddComponent<engine::CanvasGroup>();
  card->sceneObject().AddComponent<engine::Toast>();
  auto* notice = card->sceneObject().AddComponent<StoreNotice>();
  notice->label = kit::Label("Text", &card->sceneObject(), {0.5f, 0.5f}, {880, 190}, {}, "", 38, palette::Ink);
  auto* back = card->sceneObject().Find("Back");
  auto* face = back ? back->GetComponent<engine::Image>() : nullptr;
  if (face) kit::OnClick(kit::Pressable(back->GetComponent<engine::RectTransform>(), face), [notice] { notice->Dismiss(); });
}

}  // namespace scenes
