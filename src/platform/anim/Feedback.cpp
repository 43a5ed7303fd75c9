/*
 * Runs the clock of a single tween and builds the ready-made tweens for transforms, UI rects,
 * colours and alphas. Play sets the direction and the window, Step adds time, and both go through
 * Advance, which calls Begin once as the window opens and then feeds eased progress to Update. The
 * factories tie a getter and a setter to a weak reference, so a target destroyed during a play is
 * skipped. Shake is the one tween here that computes its own curve instead of blending two values.
 */
#include "platform/anim/Feedback.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

namespace engine {

namespace {
// Sums of 1/60 steps fall a hair short of round durations; without this a 0.5 s feedback
// would end one frame late.
constexpr double kEndSlack = 1e-6;
}  // namespace

// In a timeline of 1 s, a feedback with delay 0.2 and duration 0.3 opens at 0.2 forwards. In
// reverse it opens at 1 - 0.5 = 0.5 and closes at 0.8, the mirror image of 0.2.
void Feedback::Play(bool forwards, double timeline) {
  // Taking the longer of the two keeps the reversed window from opening before 0. With the default
  // timeline of 0, a reversed play opens at once.
  double length = std::max(timeline, End());
  forwards_ = forwards;
  windowStart_ = forwards ? delay : length - End();
  elapsed_ = 0;
  inWindow_ = false;
  playing_ = true;
  startFrame_ = Engine::HasCurrent() ? Engine::Current().frameCount() : -1;
  // Applies time 0 now, so a feedback without delay shows its start value in this frame. This
  // comes after playing_ is set because Advance may clear it again, for a zero duration or a lost
  // target.
  Advance();
}

// Skips the delay but still goes through Begin, so the value for Restore and a fromCurrent start
// are recorded as in a real play.
void Feedback::Settle(bool forwards) {
  playing_ = false;
  if (Begin(forwards)) Update(Evaluate(ease, forwards ? 1.0f : 0.0f));
}

// Decided by kind alone: a shake counts because it is an AnchoredPosition, while a Custom feedback
// never does, whatever it changes.
bool Feedback::Travels() const {
  return kind_ == FeedbackKind::Position || kind_ == FeedbackKind::Scale ||
         kind_ == FeedbackKind::AnchoredPosition || kind_ == FeedbackKind::Size;
}

// A long step may jump over the whole window; Advance then opens it and sets the end value in the
// same call.
void Feedback::Step(double dt) {
  if (!playing_) return;
  elapsed_ += dt;
  Advance();
}

void Feedback::Advance() {
  if (!inWindow_) {
    if (elapsed_ + kEndSlack < windowStart_) return;
    // Values are taken here and not in Play, so a move from the current place sees what earlier
    // feedbacks did to the target during its delay.
    if (!Begin(forwards_)) {
      playing_ = false;
      return;
    }
    inWindow_ = true;
  }
  // Elapsed 0.275 in a window that opens at 0.2 and lasts 0.3 gives 0.25, so t is 0.25 forwards
  // and 0.75 in reverse. A zero duration counts as finished, which also avoids dividing by zero.
  double local = duration > 0 ? (elapsed_ - windowStart_) / duration : 1;
  if (local + kEndSlack >= 1) local = 1;
  // The slack can open the window a hair early, which makes local slightly negative.
  local = std::clamp(local, 0.0, 1.0);
  // Reverse runs t down the same curve, so the target retraces its path: an ease-out looks like an
  // ease-in.
  float t = static_cast<float>(forwards_ ? local : 1 - local);
  Update(Evaluate(ease, t));
  if (local >= 1) playing_ = false;
}

namespace {
template <class Get, class Set>
std::unique_ptr<PropertyFeedback<Vector3>> TransformFeedback(FeedbackKind kind, SceneObject& target, Get get,
                                                             Set set, Vector3 from, Vector3 to,
                                                             FeedbackTiming timing) {
  // Both lambdas hold a copy of this weak reference and look the object up again at each call, so
  // the feedback neither owns its target nor keeps a stale pointer.
  Ref<SceneObject> ref(&target);
  auto feedback = std::make_unique<PropertyFeedback<Vector3>>(
      kind,
      [ref, get]() -> std::optional<Vector3> {
        if (SceneObject* o = ref.get()) return get(o->transform());
        return std::nullopt;
      },
      [ref, set](const Vector3& v) {
        if (SceneObject* o = ref.get()) set(o->transform(), v);
      },
      from, to);
  feedback->duration = timing.duration;
  feedback->delay = timing.delay;
  feedback->ease = timing.ease;
  return feedback;
}

Vector3 GetPosition(const Transform& t) { return t.localPosition; }
void SetPosition(Transform& t, const Vector3& v) { t.localPosition = v; }
Vector3 GetScale(const Transform& t) { return t.localScale; }
void SetScale(Transform& t, const Vector3& v) { t.localScale = v; }

// A feedback on one value of a component, through a weak reference to it.
template <class V, class C, class Get, class Set>
std::unique_ptr<PropertyFeedback<V>> OnComponent(FeedbackKind kind, C& target, Get get, Set set, V from, V to,
                                                 FeedbackTiming timing) {
  Ref<C> ref(&target);
  auto feedback = std::make_unique<PropertyFeedback<V>>(
      kind,
      [ref, get]() -> std::optional<V> {
        if (C* c = ref.get()) return get(*c);
        return std::nullopt;
      },
      [ref, set](const V& v) {
        if (C* c = ref.get()) set(*c, v);
      },
      from, to);
  feedback->duration = timing.duration;
  feedback->delay = timing.delay;
  feedback->ease = timing.ease;
  return feedback;
}

// Swings a rect sideways with a sine that fades out linearly. The resting place is taken at the
// first play and kept for the life of the object; before that, Restore does nothing.
class Shake final : public Feedback {
 public:
  Shake(RectTransform& target, float amplitude, int wobbles)
      : Feedback(FeedbackKind::AnchoredPosition), target_(&target), amplitude_(amplitude), wobbles_(wobbles) {}

  void Restore() override {
    if (RectTransform* r = target_.get(); r && initial_) r->anchoredPosition = *initial_;
  }

 protected:
  bool Begin(bool) override {
    RectTransform* r = target_.get();
    if (!r) return false;
    // It always swings about where it first stood: a play started over mid-swing does not
    // drift.
    if (!initial_) initial_ = r->anchoredPosition;
    return true;
  }
  void Update(float t) override {
    constexpr float kTurn = 6.28318530718f;
    // With amplitude 10 and 2 wobbles, t = 0.125 is a quarter turn: the sine is 1 and the swing 10
    // * 0.875 = 8.75. The factor 1 - t makes the swing exactly 0 at the end, where the sine may be
    // slightly off.
    const float swing = amplitude_ * std::sin(t * static_cast<float>(wobbles_) * kTurn) * (1 - t);
    if (RectTransform* r = target_.get(); r && initial_) r->anchoredPosition = *initial_ + Vector2{swing, 0};
  }

 private:
  Ref<RectTransform> target_;
  float amplitude_;
  int wobbles_;
  std::optional<Vector2> initial_;
};
}  // namespace

std::unique_ptr<PropertyFeedback<Vector2>> AnchoredPositionFeedback(RectTransform& target, Vector2 from, Vector2 to,
                                                                    FeedbackTiming timing) {
  return OnComponent<Vector2>(
      FeedbackKind::AnchoredPosition, target, [](RectTransform& r) { return r.anchoredPosition; },
      [](RectTransform& r, const Vector2& v) { r.anchoredPosition = v; }, from, to, timing);
}

std::unique_ptr<PropertyFeedback<Vector2>> SizeFeedback(RectTransform& target, Vector2 from, Vector2 to,
                                                        FeedbackTiming timing) {
  return OnComponent<Vector2>(
      FeedbackKind::Size, target, [](RectTransform& r) { return r.sizeDelta; },
      [](RectTransform& r, const Vector2& v) { r.sizeDelta = v; }, from, to, timing);
}

std::unique_ptr<PropertyFeedback<Color>> ColorFeedback(Graphic& target, Color from, Color to, FeedbackTiming timing) {
  return OnComponent<Color>(
      FeedbackKind::Color, target, [](Graphic& g) { return g.color; },
      [](Graphic& g, const Color& c) { g.color = c; }, from, to, timing);
}

std::unique_ptr<PropertyFeedback<Color>> ColorFeedback(SpriteRenderer& target, Color from, Color to,
                                                       FeedbackTiming timing) {
  return OnComponent<Color>(
      FeedbackKind::Color, target, [](SpriteRenderer& s) { return s.color; },
      [](SpriteRenderer& s, const Color& c) { s.color = c; }, from, to, timing);
}

std::unique_ptr<PropertyFeedback<float>> AlphaFeedback(Graphic& target, float from, float to, FeedbackTiming timing) {
  // Only the alpha is written, so changes made elsewhere to red, green and blue survive the fade.
  return OnComponent<float>(
      FeedbackKind::Alpha, target, [](Graphic& g) { return g.color.a; },
      [](Graphic& g, const float& a) { g.color.a = a; }, from, to, timing);
}

std::unique_ptr<PropertyFeedback<float>> AlphaFeedback(CanvasGroup& target, float from, float to,
                                                       FeedbackTiming timing) {
  return OnComponent<float>(
      FeedbackKind::Alpha, target, [](CanvasGroup& g) { return g.alpha; },
      [](CanvasGroup& g, const float& a) { g.alpha = a; }, from, to, timing);
}

std::unique_ptr<PropertyFeedback<Vector3>> PositionFeedback(SceneObject& target, Vector3 from, Vector3 to,
                                                            FeedbackTiming timing) {
  return TransformFeedback(FeedbackKind::Position, target, GetPosition, SetPosition, from, to, timing);
}

std::unique_ptr<PropertyFeedback<Vector3>> MoveToFeedback(SceneObject& target, Vector3 destination,
                                                          FeedbackTiming timing) {
  // The position read here is a first guess for a play in reverse; a forward play replaces it when
  // its window opens.
  auto feedback = PositionFeedback(target, target.transform().localPosition, destination, timing);
  feedback->fromCurrent = true;
  return feedback;
}

std::unique_ptr<PropertyFeedback<Vector3>> ScaleFeedback(SceneObject& target, Vector3 from, Vector3 to,
                                                         FeedbackTiming timing) {
  return TransformFeedback(FeedbackKind::Scale, target, GetScale, SetScale, from, to, timing);
}

std::unique_ptr<Feedback> ShakeFeedback(RectTransform& target, float amplitude, int wobbles, FeedbackTiming timing) {
  auto feedback = std::make_unique<Shake>(target, amplitude, wobbles);
  feedback->duration = timing.duration;
  feedback->delay = timing.delay;
  // The swing needs plain time: an overshooting curve such as OutBack would take t past 1 and turn
  // the fading factor negative.
  feedback->ease = Ease::Linear;
  return feedback;
}

}  // namespace engine
