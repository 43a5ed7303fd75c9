/*
 * Maps a pointer's horizontal place on the track to a 0..1 value and shows it through the fill and
 * handle anchors. Presses and drags share SetFromPointer, which goes through SetValue to clamp,
 * redraw and notify on a change. SetValueWithoutNotify leaves out the notification.
 */
#include "platform/ui/Slider.h"

#include <algorithm>

#include "platform/core/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace engine {

void Slider::Start() {
  Selectable::Start();
  UpdateVisuals();
}

void Slider::SetValueWithoutNotify(float v) {
  value_ = std::clamp(v, 0.0f, 1.0f);
  UpdateVisuals();
}

void Slider::SetValue(float v) {
  float before = value_;
  SetValueWithoutNotify(v);
  if (value_ != before) onValueChanged.Invoke(value_);
}

void Slider::UpdateVisuals() {
  if (RectTransform* fill = fillRect.get()) {
    // Only x is touched, so the vertical layout stays; at value 0.25 the anchors run from 0 to
    // 0.25.
    fill->anchorMin = {0, fill->anchorMin.y};
    fill->anchorMax = {value_, fill->anchorMax.y};
    fill->anchoredPosition.x = 0;
    fill->sizeDelta.x = 0;
  }
  if (RectTransform* handle = handleRect.get()) {
    handle->anchorMin.x = handle->anchorMax.x = value_;
    handle->anchoredPosition.x = 0;
  }
}

void Slider::SetFromPointer(Vector2 reference) {
  auto* rt = sceneObject().GetComponent<RectTransform>();
  if (!rt) return;
  Rect track = rt->WorldRect();
  if (track.width <= 0) return;
  // A track starting at 100 and 200 wide, pressed at 150, gives 0.25; SetValue clamps drags beyond
  // either end.
  SetValue((Canvas::ReferenceToCanvas(reference).x - track.x) / track.width);
}

void Slider::OnPointerDown(PointerEventData& e) {
  Selectable::OnPointerDown(e);
  if (IsInteractable()) SetFromPointer(e.position);
}

void Slider::OnDrag(PointerEventData& e) {
  if (IsInteractable()) SetFromPointer(e.position);
}

}  // namespace engine
