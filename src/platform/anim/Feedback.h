// One timed animation of one target value (a position, a scale, a colour...): the building
// block a FeedbackPlayer plays in sequence. A feedback is a tween: Step(dt) drives Update(t)
// with t in 0..1 and the easing applied to t. It touches its target only from its delay on,
// so several feedbacks can animate the same value one after another.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "platform/anim/Easing.h"
#include "platform/core/Color.h"
#include "platform/core/Object.h"
#include "platform/core/Vector.h"

namespace engine {

class CanvasGroup;
class Graphic;
class RectTransform;
class SceneObject;
class SpriteRenderer;

/// What a feedback animates; lets a caller pick, say, the position moves out of a player.
enum class FeedbackKind { Position, Scale, AnchoredPosition, Size, Color, Alpha, Custom };

class Feedback {
 public:
  explicit Feedback(FeedbackKind kind) : kind_(kind) {}
  virtual ~Feedback() = default;
  Feedback(const Feedback&) = delete;
  Feedback& operator=(const Feedback&) = delete;

  /// Seconds of game time before the feedback starts moving its target.
  double delay = 0;
  double duration = 0.3;
  Ease ease = Ease::OutQuad;

  FeedbackKind kind() const { return kind_; }
  double End() const { return delay + duration; }

  /// Starts from the beginning. In reverse the feedback runs from its end value to its
  /// start value, and its window is mirrored inside a timeline of `timeline` seconds (the
  /// player's total length; below End() it is taken as End()), so a reversed sequence
  /// plays back like a film run backwards.
  void Play(bool forwards = true, double timeline = 0);
  /// Leaves the target where it is.
  void Stop() { playing_ = false; }
  /// Advances by `dt` seconds; a feedback that is not playing ignores it.
  void Step(double dt);
  /// True from Play until the end of its window (its delay included).
  bool IsPlaying() const { return playing_; }
  bool forwards() const { return forwards_; }
  /// The frame Play was called in (the player does not step a feedback in that frame).
  long startFrame() const { return startFrame_; }

  /// Puts the target back to the value it had when this feedback first played.
  virtual void Restore() = 0;
  /// Puts the target at once where a play in that direction would leave it, without playing.
  void Settle(bool forwards);
  /// Moves, scales or resizes its target (what calm motion does not let travel).
  bool Travels() const;

 protected:
  /// Called when the window opens: take the values the play starts from. Returns false
  /// when the target is gone; the feedback then ends without touching anything.
  virtual bool Begin(bool forwards) = 0;
  /// Sets the target for eased progress `t` (0 = start value, 1 = end value).
  virtual void Update(float t) = 0;

 private:
  void Advance();

  FeedbackKind kind_;
  bool playing_ = false;
  bool forwards_ = true;
  bool inWindow_ = false;
  double windowStart_ = 0;
  double elapsed_ = 0;
  long startFrame_ = -1;
};

inline float Lerp(float a, float b, float t) { return a + (b - a) * t; }
inline Vector2 Lerp(Vector2 a, Vector2 b, float t) { return {Lerp(a.x, b.x, t), Lerp(a.y, b.y, t)}; }
inline Vector3 Lerp(Vector3 a, Vector3 b, float t) {
  return {Lerp(a.x, b.x, t), Lerp(a.y, b.y, t), Lerp(a.z, b.z, t)};
}
inline Color Lerp(Color a, Color b, float t) {
  return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}

/// A feedback that tweens one value of type V read and written through two functions.
/// The getter returns nothing once the target is gone, and the feedback then does nothing.
template <class V>
class PropertyFeedback : public Feedback {
 public:
  using Getter = std::function<std::optional<V>()>;
  using Setter = std::function<void(const V&)>;

  PropertyFeedback(FeedbackKind kind, Getter get, Setter set, V from, V to)
      : Feedback(kind), from(from), to(to), get_(std::move(get)), set_(std::move(set)) {}

  V from;
  V to;
  /// Start from wherever the target is when the feedback plays forwards (a move "to
  /// destination"); played in reverse it goes back to where that forward play started.
  bool fromCurrent = false;

  void Restore() override {
    if (initial_ && get_()) set_(*initial_);
  }
  /// What Restore puts back from now on (a layout that moved the target's resting place).
  void SetRestoreValue(const V& value) { initial_ = value; }

 protected:
  bool Begin(bool forwards) override {
    std::optional<V> now = get_();
    if (!now) return false;
    if (!initial_) initial_ = now;
    if (fromCurrent && forwards) from = *now;
    return true;
  }
  void Update(float t) override {
    if (get_()) set_(Lerp(from, to, t));
  }

 private:
  Getter get_;
  Setter set_;
  std::optional<V> initial_;
};

/// Timing shared by the factories below.
struct FeedbackTiming {
  double duration = 0.3;
  double delay = 0;
  Ease ease = Ease::OutQuad;
};

/// Local position of `target`, from `from` to `to`.
std::unique_ptr<PropertyFeedback<Vector3>> PositionFeedback(SceneObject& target, Vector3 from, Vector3 to,
                                                            FeedbackTiming timing = {});
/// Local position of `target`, from wherever it is to `destination`.
std::unique_ptr<PropertyFeedback<Vector3>> MoveToFeedback(SceneObject& target, Vector3 destination,
                                                          FeedbackTiming timing = {});
/// Local scale of `target`.
std::unique_ptr<PropertyFeedback<Vector3>> ScaleFeedback(SceneObject& target, Vector3 from, Vector3 to,
                                                         FeedbackTiming timing = {});

/// Anchored position of a UI rect (slides of panels and popups).
std::unique_ptr<PropertyFeedback<Vector2>> AnchoredPositionFeedback(RectTransform& target, Vector2 from, Vector2 to,
                                                                    FeedbackTiming timing = {});
/// Size (sizeDelta) of a UI rect.
std::unique_ptr<PropertyFeedback<Vector2>> SizeFeedback(RectTransform& target, Vector2 from, Vector2 to,
                                                        FeedbackTiming timing = {});
/// Colour of an Image or Text, alpha included.
std::unique_ptr<PropertyFeedback<Color>> ColorFeedback(Graphic& target, Color from, Color to,
                                                       FeedbackTiming timing = {});
/// Tint of a world sprite.
std::unique_ptr<PropertyFeedback<Color>> ColorFeedback(SpriteRenderer& target, Color from, Color to,
                                                       FeedbackTiming timing = {});
/// Alpha of an Image or Text only; its colour stays.
std::unique_ptr<PropertyFeedback<float>> AlphaFeedback(Graphic& target, float from, float to,
                                                       FeedbackTiming timing = {});
/// A UI rect shaken sideways about where it stood when the feedback first played: `wobbles`
/// swings of `amplitude` reference units dying away; it ends where it started. Runs on
/// linear time whatever the timing's ease (the swing makes its own curve).
std::unique_ptr<Feedback> ShakeFeedback(RectTransform& target, float amplitude, int wobbles, FeedbackTiming timing = {});
/// Alpha of a whole UI subtree (fading a popup in or out).
std::unique_ptr<PropertyFeedback<float>> AlphaFeedback(CanvasGroup& target, float from, float to,
                                                       FeedbackTiming timing = {});

}  // namespace engine
