// A vertical scroll bar: `value` 0..1 from bottom to top (1 = handle at the top), `size` the
// handle's share of the track. Dragging the handle or pressing the track moves the value.
// A ScrollRect keeps its scrollbar in step in both directions.
#pragma once

#include "platform/core/Object.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UIEvent.h"

namespace engine {

class RectTransform;

class Scrollbar : public Selectable, public IDragHandler {
 public:
  /// The handle, a child of this object's rect (the track).
  Ref<RectTransform> handleRect;
  UIEvent<float> onValueChanged;

  float value() const { return value_; }
  float size() const { return size_; }
  void SetValue(float v);
  void SetValueWithoutNotify(float v);
  void SetSize(float s);

  void OnPointerDown(PointerEventData& e) override;
  void OnBeginDrag(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;
  bool UsesDragThreshold() const override { return false; }
  void Start() override;

 private:
  void UpdateVisuals();
  float ValueAt(Vector2 reference) const;
  float value_ = 1;
  float size_ = 0.2f;
  float grabOffset_ = 0;  // where on the handle the drag took hold, reference pixels
};

}  // namespace engine
