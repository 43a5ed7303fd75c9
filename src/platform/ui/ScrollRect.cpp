/*
 * Moves a content rect within a view rect by drag, wheel, scrollbar or normalized position. Input
 * handlers move the content at once through MoveContent, using OutOfBounds to find the way back to
 * the edge, while LateUpdate runs the spring, the fling and the velocity estimate. Positions are
 * compared in canvas space, y up, and prevPosition_ links one frame to the next. After a move the
 * scrollbar is synced before listeners are notified.
 */
#include "platform/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Scrollbar.h"

namespace engine {

namespace {
// Critically damped spring toward `target` that never overshoots it.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
  // Keeps the division below valid when the smoothing time is zero.
  smoothTime = std::max(0.0001f, smoothTime);
  float omega = 2 / smoothTime;
  float x = omega * dt;
  float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
  float change = current - target;
  float temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * decay;
  float out = target + (change + temp) * decay;
  // True when the step has reached or passed the target from the side it started on; it then stops
  // there with no speed left.
  if ((target - current > 0) == (out > target)) {
    out = target;
    velocity = 0;
  }
  return out;
}

// How far a drag past the edge moves the content: less and less the further it goes.
float RubberDelta(float overStretch, float viewSize) {
  if (viewSize <= 0) return overStretch;
  // The result approaches viewSize but never reaches it: 100 past the edge of a 1000 view moves
  // the content about 52.
  return (1 - 1 / (std::fabs(overStretch) * 0.55f / viewSize + 1)) * viewSize * (overStretch < 0 ? -1.0f : 1.0f);
}

float Axis(Vector2 v, int a) { return a == 0 ? v.x : v.y; }
void SetAxis(Vector2& v, int a, float value) { (a == 0 ? v.x : v.y) = value; }
}  // namespace

RectTransform* ScrollRect::View() const {
  if (RectTransform* v = viewport.get()) return v;
  return sceneObject().GetComponent<RectTransform>();
}

// Returns the move that would bring the content back, zero on an axis that is in bounds or
// switched off. A view from 0 to 500 with content from -600 to 400 gives x = 100. `extra` tests a
// shift without making it.
Vector2 ScrollRect::OutOfBounds(Vector2 extra) const {
  RectTransform* c = content.get();
  RectTransform* v = View();
  if (!c || !v) return {};
  Rect cr = c->WorldRect(), vr = v->WorldRect();
  cr.x += extra.x;
  cr.y += extra.y;
  Vector2 out;
  if (horizontal) {
    if (cr.width <= vr.width || cr.x > vr.x)
      out.x = vr.x - cr.x;  // too far right (or short content): left edges meet
    else if (cr.xMax() < vr.xMax())
      out.x = vr.xMax() - cr.xMax();
  }
  if (vertical) {
    if (cr.height <= vr.height || cr.yMax() < vr.yMax())
      out.y = vr.yMax() - cr.yMax();  // too low (or short content): tops meet
    else if (cr.y > vr.y)
      out.y = vr.y - cr.y;
  }
  return out;
}

void ScrollRect::MoveContent(Vector2 delta) {
  RectTransform* c = content.get();
  if (!c) return;
  SceneObject* parent = c->sceneObject().parent();
  // The delta is in canvas units, but anchoredPosition is multiplied by the parent's scale, so it
  // is divided here: 10 at scale 0.5 becomes 20. A zero scale would divide by zero, so that axis
  // stays put.
  Vector2 scale = parent ? RectTransform::FrameOf(*parent).scale : Vector2{1, 1};
  if (scale.x != 0) c->anchoredPosition.x += delta.x / scale.x;
  if (scale.y != 0) c->anchoredPosition.y += delta.y / scale.y;
}

float ScrollRect::verticalNormalizedPosition() const {
  RectTransform* c = content.get();
  RectTransform* v = View();
  if (!c || !v) return 1;
  Rect cr = c->WorldRect(), vr = v->WorldRect();
  if (cr.height <= vr.height) return 1;
  // 1 is the top and 0 the bottom: 1500 high content reaching 250 below a 500 high view gives
  // 0.25. Content pulled past an edge gives values outside 0 to 1.
  return (vr.y - cr.y) / (cr.height - vr.height);
}

void ScrollRect::SetVerticalNormalizedPosition(float value) {
  RectTransform* c = content.get();
  RectTransform* v = View();
  if (!c || !v) return;
  Rect cr = c->WorldRect(), vr = v->WorldRect();
  if (cr.height <= vr.height) return;
  float wantY = vr.y - std::clamp(value, 0.0f, 1.0f) * (cr.height - vr.height);
  MoveContent({0, wantY - cr.y});
  velocity_.y = 0;
  // Recorded so that LateUpdate does not take this jump for drag speed.
  prevPosition_ = c->WorldRect().min();
  SyncScrollbar();
  NotifyIfMoved();
}

float ScrollRect::horizontalNormalizedPosition() const {
  RectTransform* c = content.get();
  RectTransform* v = View();
  if (!c || !v) return 0;
  Rect cr = c->WorldRect(), vr = v->WorldRect();
  if (cr.width <= vr.width) return 0;
  // Here 0 is the left edge, and content that fits the view also reports 0.
  return (vr.x - cr.x) / (cr.width - vr.width);
}

void ScrollRect::SetHorizontalNormalizedPosition(float value) {
  RectTransform* c = content.get();
  RectTransform* v = View();
  if (!c || !v) return;
  Rect cr = c->WorldRect(), vr = v->WorldRect();
  if (cr.width <= vr.width) return;
  float wantX = vr.x - std::clamp(value, 0.0f, 1.0f) * (cr.width - vr.width);
  MoveContent({wantX - cr.x, 0});
  velocity_.x = 0;
  prevPosition_ = c->WorldRect().min();
  NotifyIfMoved();
}

void ScrollRect::Start() {
  if (Scrollbar* bar = verticalScrollbar.get())
    scrollbarListener_ = bar->onValueChanged.AddListener([self = Ref<ScrollRect>(this)](float v) {
      ScrollRect* scroll = self.get();  // the bar may outlive the view
      // Values arriving while SyncScrollbar writes to the bar are ignored, or the view would
      // scroll itself.
      if (!scroll || scroll->syncing_) return;
      scroll->StopMovement();
      scroll->SetVerticalNormalizedPosition(v);
    });
  if (RectTransform* c = content.get()) prevPosition_ = c->WorldRect().min();
  SyncScrollbar();
}

void ScrollRect::OnDestroy() {
  if (Scrollbar* bar = verticalScrollbar.get()) bar->onValueChanged.RemoveListener(scrollbarListener_);
}

void ScrollRect::OnPointerDown(PointerEventData&) { StopMovement(); }

void ScrollRect::OnBeginDrag(PointerEventData& e) {
  RectTransform* c = content.get();
  if (!c) return;
  dragging_ = true;
  velocity_ = {};
  dragStartPointer_ = e.position;
  dragStartContent_ = c->WorldRect().min();
}

void ScrollRect::OnDrag(PointerEventData& e) {
  RectTransform* c = content.get();
  if (!dragging_ || !c) return;
  // Reference y points down, canvas y up.
  Vector2 pointer{e.position.x - dragStartPointer_.x, -(e.position.y - dragStartPointer_.y)};
  // Measured from the start of the drag, not the last event, so the resistance past an edge is not
  // applied twice. A switched-off axis aims at its present place and does not move.
  Vector2 target{horizontal ? dragStartContent_.x + pointer.x : c->WorldRect().x,
                 vertical ? dragStartContent_.y + pointer.y : c->WorldRect().y};
  MoveContent(target - c->WorldRect().min());
  // Kept from before the correction: the content first returns to the edge, then elastic movement
  // adds the reduced overshoot.
  Vector2 offset = OutOfBounds();
  if (movementType != MovementType::Unrestricted) MoveContent(offset);
  if (movementType == MovementType::Elastic) {
    // Past an edge the content follows the finger less and less.
    RectTransform* v = View();
    Vector2 viewSize = v ? v->WorldRect().size() : Vector2{};
    MoveContent({offset.x != 0 ? -RubberDelta(offset.x, viewSize.x) : 0,
                 offset.y != 0 ? -RubberDelta(offset.y, viewSize.y) : 0});
  }
  SyncScrollbar();
  NotifyIfMoved();
}

// velocity_ is left as it is, so LateUpdate can carry the content on as a fling.
void ScrollRect::OnEndDrag(PointerEventData&) { dragging_ = false; }

void ScrollRect::OnScroll(PointerEventData& e) {
  // Turning the wheel away from the user lowers the content, towards its top. The wheel drives x
  // only when the view does not scroll vertically.
  Vector2 d{horizontal && !vertical ? e.scrollDelta.y * scrollSensitivity : 0,
            vertical ? -e.scrollDelta.y * scrollSensitivity : 0};
  StopMovement();
  MoveContent(d);
  // Elastic views stop at the edge here too; the wheel gives no overshoot.
  if (movementType != MovementType::Unrestricted) MoveContent(OutOfBounds());
  SyncScrollbar();
  NotifyIfMoved();
}

void ScrollRect::LateUpdate() {
  RectTransform* c = content.get();
  if (!c) return;
  // Laid out first so that the bounds below use the content's current size, whichever component
  // updates first.
  if (auto* layout = c->sceneObject().GetComponent<LayoutGroup>()) layout->Apply();
  float dt = static_cast<float>(Time::unscaledDeltaTime());
  // A frame without elapsed time gives no speed to measure, and 1 / dt below needs a positive
  // value.
  if (dt <= 0) return;
  Vector2 offset = OutOfBounds();
  if (!dragging_) {
    for (int a = 0; a < 2; ++a) {
      if ((a == 0 && !horizontal) || (a == 1 && !vertical)) continue;
      float v = Axis(velocity_, a);
      float off = Axis(offset, a);
      Vector2 move;
      // The spring takes over only beyond an edge and starts from the current speed, so an elastic
      // fling runs past the edge and is then drawn back.
      if (movementType == MovementType::Elastic && off != 0) {
        float pos = Axis(c->WorldRect().min(), a);
        float next = SmoothDamp(pos, pos + off, v, elasticity, dt);
        if (std::fabs(pos + off - next) < 0.01f) {  // settled: no endless creeping
          next = pos + off;
          v = 0;
        }
        SetAxis(move, a, next - pos);
      } else if (inertia && v != 0) {
        // The rate is the share of speed kept per second, so the slowdown does not depend on frame
        // rate: 0.1 leaves a tenth after one second.
        v *= std::pow(decelerationRate, dt);
        if (std::fabs(v) < 1) v = 0;
        SetAxis(move, a, v * dt);
      } else {
        v = 0;
      }
      SetAxis(velocity_, a, v);
      MoveContent(move);
    }
    if (movementType == MovementType::Clamped) {
      // Measured again because the moves above may have crossed an edge; the speed is dropped on
      // that axis only.
      Vector2 back = OutOfBounds();
      if (back.x != 0) velocity_.x = 0;
      if (back.y != 0) velocity_.y = 0;
      MoveContent(back);
    }
  } else if (inertia) {
    // Smoothed so one jerky frame does not decide the fling.
    Vector2 now = c->WorldRect().min();
    Vector2 frameVelocity = (now - prevPosition_) * (1 / dt);
    // A 0.02 second frame contributes a fifth of its speed; frames of 0.1 seconds or more replace
    // the average entirely.
    float k = std::min(1.0f, dt * 10);
    velocity_ = velocity_ + (frameVelocity - velocity_) * k;
  }
  prevPosition_ = c->WorldRect().min();
  SyncScrollbar();
  NotifyIfMoved();
}

void ScrollRect::SyncScrollbar() {
  Scrollbar* bar = verticalScrollbar.get();
  RectTransform* c = content.get();
  RectTransform* v = View();
  if (!bar || !c || !v) return;
  float ch = c->WorldRect().height, vh = v->WorldRect().height;
  syncing_ = true;
  // The handle shows the visible share: a 500 high view on 2000 high content gives 0.25.
  bar->SetSize(ch > 0 ? std::min(1.0f, vh / ch) : 1);
  bar->SetValueWithoutNotify(verticalNormalizedPosition());
  syncing_ = false;
}

void ScrollRect::NotifyIfMoved() {
  Vector2 now{horizontalNormalizedPosition(), verticalNormalizedPosition()};
  if (now == lastNotified_) return;
  // Stored before the call, so a listener that sets the same position again does not cause another
  // notification.
  lastNotified_ = now;
  onValueChanged.Invoke(now);
}

}  // namespace engine
