// A scroll view: the `content` rect moves inside the `viewport` rect (put a Mask on it) when
// dragged, keeps moving with inertia after release (velocity × decelerationRate^seconds),
// and is held inside the viewport either hard (Clamped) or with a spring (Elastic). The
// vertical normalised position is 1 at the top, 0 at the bottom. Mouse wheel scrolls too.
// Rule: the content is positioned through its anchoredPosition; layout it with a layout
// group with fitToContent so its size follows its children.
//
//   scroll->content = list; scroll->viewport = view; scroll->verticalScrollbar = bar;
//   scroll->SetVerticalNormalizedPosition(1);   // back to the top
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/UIEvent.h"

namespace engine {

class RectTransform;
class Scrollbar;

class ScrollRect : public Component, public IDragHandler, public IScrollHandler, public IPointerDownHandler {
 public:
  enum class MovementType { Unrestricted, Elastic, Clamped };

  Ref<RectTransform> content;
  Ref<RectTransform> viewport;  // this object's rect when not set
  Ref<Scrollbar> verticalScrollbar;
  bool horizontal = false, vertical = true;
  MovementType movementType = MovementType::Elastic;
  float elasticity = 0.1f;  // seconds to settle back, roughly
  bool inertia = true;
  float decelerationRate = 0.135f;  // velocity kept after one second
  float scrollSensitivity = 60;     // reference pixels per wheel step
  UIEvent<Vector2> onValueChanged;  // normalised position

  Vector2 velocity() const { return velocity_; }
  void StopMovement() { velocity_ = {}; }
  float verticalNormalizedPosition() const;
  void SetVerticalNormalizedPosition(float v);
  float horizontalNormalizedPosition() const;
  void SetHorizontalNormalizedPosition(float v);

  void OnPointerDown(PointerEventData& e) override;
  void OnBeginDrag(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;
  void OnEndDrag(PointerEventData& e) override;
  void OnScroll(PointerEventData& e) override;
  void Start() override;
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  RectTransform* View() const;
  /// How far the content must move (canvas units) to sit inside the viewport.
  Vector2 OutOfBounds(Vector2 extraDelta = {}) const;
  void MoveContent(Vector2 delta);
  void SyncScrollbar();
  void NotifyIfMoved();

  Vector2 velocity_;
  bool dragging_ = false;
  Vector2 dragStartPointer_, dragStartContent_;
  Vector2 prevPosition_;
  Vector2 lastNotified_{-1, -1};
  int scrollbarListener_ = 0;
  bool syncing_ = false;
};

}  // namespace engine
