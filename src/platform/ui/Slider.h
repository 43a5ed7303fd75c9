// A horizontal slider, value 0..1: a press on the track jumps to that point and dragging moves
// it; the fill rect grows from the left and the handle follows the value.
//
//   slider->fillRect = fill; slider->handleRect = handle;
//   slider->onValueChanged.AddListener([](float v) { setVolume(v); });
#pragma once

#include "platform/core/Object.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UIEvent.h"

namespace engine {

class RectTransform;

class Slider : public Selectable, public IDragHandler {
 public:
  Ref<RectTransform> fillRect;
  Ref<RectTransform> handleRect;
  UIEvent<float> onValueChanged;

  float value() const { return value_; }
  /// Clamps to 0..1, updates the visuals, fires onValueChanged when it changed.
  void SetValue(float v);
  void SetValueWithoutNotify(float v);

  void OnPointerDown(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;
  bool UsesDragThreshold() const override { return false; }
  void Start() override;

 private:
  void UpdateVisuals();
  void SetFromPointer(Vector2 reference);
  float value_ = 0;
};

}  // namespace engine
