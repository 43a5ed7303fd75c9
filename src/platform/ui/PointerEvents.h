// What a component implements to receive pointer events from the EventSystem, and the data
// it gets. UI objects receive them through their raycast-target graphics; world objects
// through a Collider2D when no UI is under the pointer. Used by the widgets here and by game
// components (dragging dolls in the home room).
// Rule: an event goes to the nearest object, from the one hit up through its parents, that has
// a component implementing the handler; press, click and drag may end up on different objects.
//
//   class DollDrag : public engine::Component, public engine::IDragHandler {
//     void OnDrag(engine::PointerEventData& e) override { ... e.position ... }
//   };
#pragma once

#include "platform/core/Object.h"
#include "platform/core/Vector.h"

namespace engine {

class SceneObject;

struct PointerEventData {
  int pointerId = 0;
  /// Reference coordinates (1080×1920, origin top-left, y down).
  Vector2 position;
  Vector2 pressPosition;
  /// Movement since the previous event of this pointer, reference pixels.
  Vector2 delta;
  /// Scroll wheel steps (IScrollHandler), positive away from the user.
  Vector2 scrollDelta;
  bool dragging = false;
  /// The object the press hit (a raycast target or collider object).
  Ref<SceneObject> pressedObject;
  /// The object that received the press.
  Ref<SceneObject> pointerPress;
};

class IPointerDownHandler {
 public:
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(PointerEventData& e) = 0;
};
/// Sent to the object that received the press, on release or cancel.
class IPointerUpHandler {
 public:
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(PointerEventData& e) = 0;
};
/// Press and release on the same handler without a drag beyond the threshold.
class IPointerClickHandler {
 public:
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(PointerEventData& e) = 0;
};
class IDragHandler {
 public:
  virtual ~IDragHandler() = default;
  virtual void OnBeginDrag(PointerEventData&) {}
  virtual void OnDrag(PointerEventData& e) = 0;
  virtual void OnEndDrag(PointerEventData&) {}
  /// False makes the drag start on the first movement (sliders), not past the threshold.
  virtual bool UsesDragThreshold() const { return true; }
};
class IScrollHandler {
 public:
  virtual ~IScrollHandler() = default;
  virtual void OnScroll(PointerEventData& e) = 0;
};

}  // namespace engine
