/*
 * Converts a 0..1 value and a size share into handle anchors, and pointer positions back into a
 * value. Presses and drags go through ValueAt to SetValue, which clamps, redraws and then notifies
 * listeners; SetValueWithoutNotify stops before the last step. A press fixes the grip offset that
 * later drags subtract.
 */
#include "platform/ui/Scrollbar.h"

#include <algorithm>

#include "platform/core/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace engine {

void Scrollbar::Start() {
  Selectable::Start();
  UpdateVisuals();
}

void Scrollbar::SetValueWithoutNotify(float v) {
  value_ = std::clamp(v, 0.0f, 1.0f);
  UpdateVisuals();
}

void Scrollbar::SetValue(float v) {
  float before = value_;
  SetValueWithoutNotify(v);
  // Compares clamped values, so dragging on past an end fires nothing more.
  if (value_ != before) onValueChanged.Invoke(value_);
}

void Scrollbar::SetSize(float s) {
  size_ = std::clamp(s, 0.0f, 1.0f);
  UpdateVisuals();
}

void Scrollbar::UpdateVisuals() {
  RectTransform* handle = handleRect.get();
  if (!handle) return;
  // The handle slides only over the space it leaves free: size 0.2 and value 0.5 give anchors 0.4
  // to 0.6.
  float bottom = (1 - size_) * value_;
  handle->anchorMin = {0, bottom};
  handle->anchorMax = {1, bottom + size_};
  handle->anchoredPosition = {0, 0};
  handle->sizeDelta = {0, 0};
}

float Scrollbar::ValueAt(Vector2 reference) const {
  auto* rt = sceneObject().GetComponent<RectTransform>();
  if (!rt) return value_;
  Rect track = rt->WorldRect();
  float handleH = track.height * size_;
  float free = track.height - handleH;
  // A handle that fills the track has no travel, so the value stays and nothing divides by zero.
  if (free <= 0) return value_;
  float y = Canvas::ReferenceToCanvas(reference).y - grabOffset_;
  // Inverse of UpdateVisuals: a track from 0 to 100, size 0.2 and y 50 give (50 - 0 - 10) / 80 =
  // 0.5.
  return (y - track.y - handleH / 2) / free;
}

void Scrollbar::OnPointerDown(PointerEventData& e) {
  Selectable::OnPointerDown(e);
  if (!IsInteractable()) return;
  grabOffset_ = 0;
  RectTransform* handle = handleRect.get();
  Vector2 p = Canvas::ReferenceToCanvas(e.position);
  // Holding the handle keeps the grip; a press on the track brings the handle's centre there.
  if (handle && handle->WorldRect().Contains(p))
    grabOffset_ = p.y - handle->WorldRect().center().y;
  else
    SetValue(ValueAt(e.position));
}

void Scrollbar::OnBeginDrag(PointerEventData&) {}

void Scrollbar::OnDrag(PointerEventData& e) {
  if (IsInteractable()) SetValue(ValueAt(e.position));
}

}  // namespace engine
