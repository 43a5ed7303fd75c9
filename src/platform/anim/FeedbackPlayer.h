// Plays a list of feedbacks (timed moves, scales, fades of UI and world objects) as one
// animation: forwards, in reverse, or as a routine to wait for. Used by screens and popups
// for their entrances and exits, and by the ad policy for its loading animation.
// Rule: feedbacks advance with game time in Update, never in the frame they were started.
// Under calm motion (CalmMotion.h) the moves, scales and resizes do not travel: a play
// forwards (an entrance: its target not yet seen) puts them at their end when it starts, a
// play in reverse (an exit: its target faded by then) when it ends; the fades play as usual.
//
//   auto* player = panel->AddComponent<engine::FeedbackPlayer>();
//   player->Add(engine::ScaleFeedback(*panel, {0, 0, 1}, {1, 1, 1}, {.duration = 0.25}));
//   player->Play();                       // entrance
//   player->PlayInReverse();              // exit
//   co_await player->PlayRoutine();       // inside a routine: wait for the end
#pragma once

#include <memory>
#include <vector>

#include "platform/anim/Feedback.h"
#include "platform/core/Component.h"
#include "platform/ui/UIEvent.h"

namespace engine {

class FeedbackPlayer : public Component {
 public:
  enum class Direction { Forwards, Backwards };

  template <class F>
  F& Add(std::unique_ptr<F> feedback) {
    F& added = *feedback;
    feedbacks_.push_back(std::move(feedback));
    return added;
  }
  /// The feedbacks in the order added.
  std::vector<Feedback*> Feedbacks() const;
  std::vector<Feedback*> FeedbacksOf(FeedbackKind kind) const;
  /// The end of the last feedback's window, seconds.
  double TotalDuration() const;

  /// Starts every feedback from the beginning, in the current direction; a play already
  /// running starts over. Fires onStart, and onComplete at the end.
  void Play();
  /// Plays in the direction opposite to the current one (the direction itself stays).
  void PlayInReverse();
  /// Flips the direction, so the next Play runs the other way.
  void Revert() { direction_ = direction_ == Direction::Forwards ? Direction::Backwards : Direction::Forwards; }
  Direction direction() const { return direction_; }
  /// Stops where the targets are; onComplete is not fired.
  void Stop();
  /// Stops and puts every target back to the value it had before its feedback first played.
  void Restore();
  /// True from Play until the last feedback has ended (or Stop).
  bool IsPlaying() const { return playing_; }

  /// Plays (in the current direction) and ends when the play has ended, was stopped or the
  /// player is gone. Await it from a routine: `co_await player->PlayRoutine();`.
  Routine PlayRoutine();

  /// Fired by every Play / PlayInReverse, and when a play reaches its end (not on Stop).
  UIEvent<> onStart;
  UIEvent<> onComplete;

  void Update() override;
  /// Deactivation ends the play where it is (a routine waiting for it goes on).
  void OnDisable() override { Stop(); }

 private:
  void PlayDirection(bool forwards);
  bool AnyFeedbackPlaying() const;
  void FinishIfDone();
  // Puts the travelling feedbacks at the end of a play in that direction, in the order the
  // play would have left them (so a scale down and back up leaves the target as it was).
  void SettleTravels(bool forwards);

  bool settleAtEnd_ = false;  // a calm play in reverse settles its travels when it ends

  std::vector<std::unique_ptr<Feedback>> feedbacks_;
  Direction direction_ = Direction::Forwards;
  bool playing_ = false;
};

}  // namespace engine
