// The layout rectangle of a UI object, as game engines commonly define it: anchors in the parent's rect, pivot,
// anchored position and size delta, in canvas space (reference pixels, origin bottom-left,
// y up). It is the layout authority for UI objects: their Transform's position and rotation
// are ignored, only its localScale applies (scaling about the pivot, down the subtree).
// Used by every widget, the layout groups, the EventSystem and the automation driver.
//
//   auto* rt = engine::CreateUIObject("BtnPlay", panel);   // a SceneObject with a RectTransform
//   rt->anchorMin = rt->anchorMax = {0.5f, 0}; rt->sizeDelta = {400, 120}; rt->anchoredPosition = {0, 200};
//   engine::Vector2 tapAt = rt->ReferenceCenter();          // y-down reference point for taps
#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Vector.h"
#include "platform/render/Rect.h"

namespace engine {

class SceneObject;

class RectTransform : public Component {
 public:
  Vector2 anchorMin{0.5f, 0.5f}, anchorMax{0.5f, 0.5f};
  Vector2 pivot{0.5f, 0.5f};
  Vector2 anchoredPosition;
  Vector2 sizeDelta{100, 100};

  /// Fills the parent: anchors 0..1, no offsets.
  void Stretch();
  /// Anchors at one point of the parent (both anchors equal) with this size.
  void SetAnchor(Vector2 anchor, Vector2 size);

  /// Where the rect sits in its own unscaled frame (pivot at the origin, y up): x = -pivot.x*width.
  Rect rect() const;
  /// The rect's size without scale.
  Vector2 Size() const;
  /// The rect in canvas space (y up), every scale above and on it applied; what is drawn and hit.
  Rect WorldRect() const;
  /// The same rect in reference coordinates (origin top-left, y down): taps, screenshots.
  Rect ReferenceRect() const;
  Vector2 ReferenceCenter() const { return ReferenceRect().center(); }
  /// The centre in output pixels through the current ScreenMapping.
  Vector2 ScreenCenter() const;

  /// The frame children are laid out in: the canvas point of this pivot and the scale applied
  /// to this rect's unscaled units.
  struct Frame {
    Vector2 origin;
    Vector2 scale{1, 1};
    Vector2 size;
    Vector2 pivot{0.5f, 0.5f};
    Rect World() const {
      return {origin.x - pivot.x * size.x * scale.x, origin.y - pivot.y * size.y * scale.y, size.x * scale.x,
              size.y * scale.y};
    }
  };
  Frame ComputeFrame() const;
  /// Frame of any UI object: its RectTransform's, or (without one) its parent's unchanged.
  static Frame FrameOf(const SceneObject& object);
  /// Frame of a child with this layout inside a parent frame.
  Frame FrameIn(const Frame& parent) const;
};

/// A new active UI object (with a RectTransform) under `parent`.
RectTransform* CreateUIObject(std::string name, SceneObject* parent);

}  // namespace engine
