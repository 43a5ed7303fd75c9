#include "platform/anim/Feedback.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"

namespace engine {

namespace {
// Sums of 1/60 steps fall a hair short of round durations; without this a 0.5 s feedback
// would end one frame late.
constexpr double kEndSlack = 1e-6;
}  // namespace

void Feedback::Play(bool forwards, double timeline) {
  double length = std::max(timeline, End());
  forwards_ = forwards;
  windowStart_ = forwards ? delay : length - End();
  elapsed_ = 0;
  inWindow_ = false;
  playing_ = true;
  startFrame_ = Engine::HasCurrent() ? Engine::Current().frameCount() : -1;
  Advance();
}

void Feedback::Step(double dt) {
  if (!playing_) return;
  elapsed_ += dt;
  Advance();
}

void Feedback::Advance() {
  if (!inWindow_) {
    if (elapsed_ + kEndSlack < windowStart_) return;
    if (!Begin(forwards_)) {
      playing_ = false;
      return;
    }
    inWindow_ = true;
  }
  double local = duration > 0 ? (elapsed_ - windowStart_) / duration : 1;
  if (local + kEndSlack >= 1) local = 1;
  local = std::clamp(local, 0.0, 1.0);
  float t = static_cast<float>(forwards_ ? local : 1 - local);
  Update(Evaluate(ease, t));
  if (local >= 1) playing_ = false;
}

namespace {
template <class Get, class Set>
std::unique_ptr<PropertyFeedback<Vector3>> TransformFeedback(FeedbackKind kind, SceneObject& target, Get get,
                                                             Set set, Vector3 from, Vector3 to,
                                                             FeedbackTiming timing) {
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
}  // namespace

std::unique_ptr<PropertyFeedback<Vector3>> PositionFeedback(SceneObject& target, Vector3 from, Vector3 to,
                                                            FeedbackTiming timing) {
  return TransformFeedback(FeedbackKind::Position, target, GetPosition, SetPosition, from, to, timing);
}

std::unique_ptr<PropertyFeedback<Vector3>> MoveToFeedback(SceneObject& target, Vector3 destination,
                                                          FeedbackTiming timing) {
  auto feedback = PositionFeedback(target, target.transform().localPosition, destination, timing);
  feedback->fromCurrent = true;
  return feedback;
}

std::unique_ptr<PropertyFeedback<Vector3>> ScaleFeedback(SceneObject& target, Vector3 from, Vector3 to,
                                                         FeedbackTiming timing) {
  return TransformFeedback(FeedbackKind::Scale, target, GetScale, SetScale, from, to, timing);
}

}  // namespace engine
