/*
 * Runs coroutines step by step, one pass per Tick. A co_await on a wait type records in the
 * coroutine's promise what it waits for; Step reads that record, descends to the innermost nested
 * routine and resumes it when the wait is over. RoutineRunner shares a RoutineState with the
 * handles of each started routine. Start and Tick mark it as running around a step, so a stop
 * asked for during the step is put off until the step is over. Routines that return, fail or are
 * stopped end in Finish, which sets the result and destroys the frame.
 */
#include "platform/routine/Routine.h"

#include <exception>
#include <string>

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/routine/RoutineRunner.h"

namespace engine {

namespace {

constexpr double kTimeEpsilon = 1e-7;

void Suspend(Routine::Handle h, Routine::WaitKind kind) {
  auto& p = h.promise();
  p.wait = kind;
  p.suspendedFrame = Time::frameCount();
}

bool WaitIsOver(const Routine::promise_type& p) {
  // A wait begun in frame 7 cannot end before frame 8, even one of zero seconds or with a
  // predicate that already holds.
  if (Time::frameCount() <= p.suspendedFrame) return false;
  switch (p.wait) {
    case Routine::WaitKind::None:
    case Routine::WaitKind::NextFrame: return true;
    // Frame steps add up with rounding error; 0.1 s ten times must count as one second.
    case Routine::WaitKind::GameTime: return Time::time() >= p.until - kTimeEpsilon;
    case Routine::WaitKind::RealTime: return Time::realtimeSinceStartup() >= p.until - kTimeEpsilon;
    case Routine::WaitKind::Predicate: return !p.predicate || p.predicate();
    case Routine::WaitKind::Other: {
      auto other = p.other.lock();
      return !other || other->done;
    }
  }
  return true;
}

// Steps one coroutine and whatever it is nested into: the innermost routine runs first;
// when a nested routine ends, its parent continues in the same tick.
void Step(Routine::Handle h) {
  auto& p = h.promise();
  if (p.child) {
    Step(p.child);
    if (!p.child.done()) return;
    // Cleared before resuming, because the resumed parent destroys the nested frame and may set a
    // new child by awaiting another routine.
    p.child = {};
    h.resume();
    return;
  }
  if (WaitIsOver(p)) h.resume();
}

void LogFailure(const std::exception_ptr& failure) {
  try {
    std::rethrow_exception(failure);
  } catch (const std::exception& e) {
    Log::Error(std::string("Routine failed: ") + e.what());
  } catch (...) {
    Log::Error("Routine failed with an unknown error");
  }
}

}  // namespace

// The coroutine then stops at its final suspend point with its frame intact, so await_resume or
// FinishIfOver can still read the failure.
void Routine::promise_type::unhandled_exception() { failure = std::current_exception(); }

Routine& Routine::operator=(Routine&& other) noexcept {
  if (this != &other) {
    if (handle_) handle_.destroy();
    handle_ = other.handle_;
    other.handle_ = {};
  }
  return *this;
}

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

bool Routine::NestedAwaiter::await_suspend(Handle parent) {
  routine.handle_.resume();  // the nested routine's first step runs at once
  // Returning false lets the parent go on at once, so a nested routine that ends in its first step
  // costs no frame.
  if (routine.handle_.done()) return false;
  parent.promise().child = routine.handle_;
  return true;
}

void Routine::NestedAwaiter::await_resume() const {
  if (routine.handle_ && routine.handle_.promise().failure) std::rethrow_exception(routine.handle_.promise().failure);
}

void NextFrame::await_suspend(Routine::Handle h) const { Suspend(h, Routine::WaitKind::NextFrame); }

void WaitForSeconds::await_suspend(Routine::Handle h) const {
  Suspend(h, Routine::WaitKind::GameTime);
  // An absolute time: 0.5 seconds begun at 10.0 gives 10.5.
  h.promise().until = Time::time() + seconds;
}

void WaitForSecondsRealtime::await_suspend(Routine::Handle h) const {
  Suspend(h, Routine::WaitKind::RealTime);
  h.promise().until = Time::realtimeSinceStartup() + seconds;
}

void WaitUntil::await_suspend(Routine::Handle h) {
  Suspend(h, Routine::WaitKind::Predicate);
  h.promise().predicate = std::move(predicate);
}

void WaitRoutine::await_suspend(Routine::Handle h) const {
  Suspend(h, Routine::WaitKind::Other);
  h.promise().other = routine.State();
}

bool RoutineHandle::IsRunning() const { return state_ && !state_->done; }

RoutineEnd RoutineHandle::End() const { return state_ ? state_->end : RoutineEnd::Stopped; }

RoutineState::~RoutineState() {
  if (root) root.destroy();
}

RoutineHandle RoutineRunner::Start(Routine routine) {
  auto state = std::make_shared<RoutineState>();
  state->root = routine.Release();
  if (!state->root) return {};
  // Listed before its first step, so a StopAll called from inside that step finds it.
  routines_.push_back(state);
  state->running = true;
  state->root.resume();
  state->running = false;
  FinishIfOver(state);
  RoutineHandle handle{state};
  RemoveDone();
  return handle;
}

void RoutineRunner::FinishIfOver(const std::shared_ptr<RoutineState>& state) {
  // Checked before stopRequested: a routine that asks for its own stop and then returns in the
  // same step ends as Completed.
  if (state->root.done()) {
    // This refers into the coroutine frame, which Finish destroys, so it must be logged first.
    const std::exception_ptr& failure = state->root.promise().failure;
    if (failure) LogFailure(failure);
    Finish(state, failure ? RoutineEnd::Failed : RoutineEnd::Completed);
  } else if (state->stopRequested) {
    Finish(state, RoutineEnd::Stopped);
  }
}

void RoutineRunner::Finish(const std::shared_ptr<RoutineState>& state, RoutineEnd end) {
  if (state->running) {
    // Stopped from inside its own step: the frame is released once the step suspends.
    state->stopRequested = true;
    return;
  }
  // Set before the frame is destroyed, which runs the destructors of the routine's locals: a Stop
  // on this routine from one of them sees `done` and returns.
  state->done = true;
  state->end = end;
  if (state->root) {
    state->root.destroy();
    state->root = {};
  }
}

void RoutineRunner::RemoveDone() {
  std::erase_if(routines_, [](const auto& s) { return s->done; });
}

void RoutineRunner::Stop(const RoutineHandle& handle) {
  const auto& state = handle.State();
  if (!state || state->done) return;
  Finish(state, RoutineEnd::Stopped);
  if (!state->running) RemoveDone();
}

void RoutineRunner::StopAll() {
  auto snapshot = routines_;
  for (auto& s : snapshot)
    if (!s->done) Finish(s, RoutineEnd::Stopped);
  RemoveDone();
}

void RoutineRunner::Tick() {
  // A step can start or stop routines and so change routines_; the copy keeps the loop valid and
  // the states alive.
  auto snapshot = routines_;
  for (auto& s : snapshot) {
    // A routine stopped by an earlier one in this pass is still in the snapshot, with its root
    // already cleared.
    if (s->done || s->stopRequested) continue;
    s->running = true;
    Step(s->root);
    s->running = false;
    FinishIfOver(s);
  }
  RemoveDone();
}

}  // namespace engine
