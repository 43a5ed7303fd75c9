#include "startup/TouchHint.h"

#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/render/ScreenMapping.h"

namespace {

// A control slid out of the frame (a closed panel below the screen's edge) is not on screen.
bool OnScreen(const engine::RectTransform& rect) {
  const engine::Vector2 centre = rect.ReferenceCenter();
  return centre.x >= 0 && centre.x <= engine::ScreenMapping::kReferenceWidth && centre.y >= 0 &&
         centre.y <= engine::ScreenMapping::kReferenceHeight;
}

}  // namespace

void TouchHint::LateUpdate() {
  engine::SceneObject* followed = control.get();
  auto* group = sceneObject().GetComponent<engine::CanvasGroup>();
  auto* controlRect = followed ? followed->GetComponent<engine::RectTransform>() : nullptr;
  if (!group || !controlRect) return;
  float alpha = 1;
  if (beside) {
    if (auto* rect = sceneObject().GetComponent<engine::RectTransform>())
      rect->anchoredPosition = controlRect->anchoredPosition + shift;
    if (auto* controlGroup = followed->GetComponent<engine::CanvasGroup>()) alpha = controlGroup->alpha;
  }
  // A control hidden with its view (the doll row while another gallery tab is open) is not on
  // screen either.
  group->alpha = followed->activeInHierarchy() && OnScreen(*controlRect) ? alpha : 0;
}
