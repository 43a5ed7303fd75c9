/*
 * Runs a list of feedbacks as one play. Play and PlayInReverse both lead to PlayDirection, which
 * starts the feedbacks with the total length; Update then steps them, and FinishIfDone ends the
 * play once none is still playing. playing_ and settleAtEnd_ carry the state of a play between
 * these calls, and Stop clears both, so a stopped play neither settles nor completes later.
 */
#include "platform/anim/FeedbackPlayer.h"

#include <algorithm>
#include <utility>

#include "platform/anim/CalmMotion.h"
#include "platform/core/Engine.h"
#include "platform/core/Time.h"

namespace engine {

std::vector<Feedback*> FeedbackPlayer::Feedbacks() const {
  std::vector<Feedback*> out;
  for (auto& f : feedbacks_) out.push_back(f.get());
  return out;
}

std::vector<Feedback*> FeedbackPlayer::FeedbacksOf(FeedbackKind kind) const {
  std::vector<Feedback*> out;
  for (auto& f : feedbacks_)
    if (f->kind() == kind) out.push_back(f.get());
  return out;
}

double FeedbackPlayer::TotalDuration() const {
  double total = 0;
  // Windows may overlap, so the latest end counts, not the sum: ends at 0.3 and 0.5 give 0.5. An
  // empty list gives 0.
  for (auto& f : feedbacks_) total = std::max(total, f->End());
  return total;
}

void FeedbackPlayer::Play() { PlayDirection(direction_ == Direction::Forwards); }

void FeedbackPlayer::PlayInReverse() { PlayDirection(direction_ != Direction::Forwards); }

void FeedbackPlayer::PlayDirection(bool forwards) {
  double total = TotalDuration();
  const bool calm = CalmMotion();
  for (auto& f : feedbacks_) {
    if (calm && f->Travels())
      f->Stop();
    else
      f->Play(forwards, total);
  }
  // Assigned on every play, so a settle still pending from an interrupted calm reverse play is
  // dropped.
  settleAtEnd_ = calm && !forwards;
  if (calm && forwards) SettleTravels(true);
  playing_ = true;
  onStart.Invoke();
  FinishIfDone();  // a player of zero length is done at once
}

void FeedbackPlayer::Stop() {
  for (auto& f : feedbacks_) f->Stop();
  playing_ = false;
  settleAtEnd_ = false;
}

void FeedbackPlayer::SettleTravels(bool forwards) {
  std::vector<Feedback*> travels;
  for (auto& f : feedbacks_)
    if (f->Travels()) travels.push_back(f.get());
  // A play forwards leaves the value of the feedback ending last; in reverse, of the one
  // starting first.
  std::stable_sort(travels.begin(), travels.end(), [forwards](const Feedback* a, const Feedback* b) {
    // Whichever settles last wins on a shared target; ties keep the order added.
    return forwards ? a->End() < b->End() : a->delay > b->delay;
  });
  for (Feedback* f : travels) f->Settle(forwards);
}

void FeedbackPlayer::Restore() {
  Stop();
  // Backwards, so the value before the first feedback on a target is the one that stays.
  for (auto it = feedbacks_.rbegin(); it != feedbacks_.rend(); ++it) (*it)->Restore();
}

bool FeedbackPlayer::AnyFeedbackPlaying() const {
  return std::any_of(feedbacks_.begin(), feedbacks_.end(), [](auto& f) { return f->IsPlaying(); });
}

void FeedbackPlayer::Update() {
  long frame = Time::frameCount();
  double dt = Time::deltaTime();
  for (auto& f : feedbacks_)
    if (f->IsPlaying() && f->startFrame() != frame) f->Step(dt);
  FinishIfDone();
}

void FeedbackPlayer::FinishIfDone() {
  if (!playing_ || AnyFeedbackPlaying()) return;
  // Cleared before onComplete, so a handler that calls Play starts a new play that stays marked as
  // playing.
  playing_ = false;
  if (std::exchange(settleAtEnd_, false)) SettleTravels(false);
  onComplete.Invoke();
}

namespace {
Routine WaitForEnd(Ref<FeedbackPlayer> player) {
  while (player && player->IsPlaying()) co_await NextFrame{};
}
}  // namespace

// Not a coroutine itself, so Play runs at the call, not at the first await.
Routine FeedbackPlayer::PlayRoutine() {
  Play();
  return WaitForEnd(Ref<FeedbackPlayer>(this));
}

}  // namespace engine
