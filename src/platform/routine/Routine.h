// Stepped routines: C++20 coroutines run by the engine on a component.
//
//   engine::Routine Blink(MyComponent* self) {
//     co_await engine::WaitForSeconds{0.5};   // game time
//     co_await LoadSomething();               // nested: runs at once, parent waits for it
//   }
//   handle = component->StartRoutine(Blink(this));
//
// StartRoutine runs the first step at once, up to the first wait. A suspended routine
// is resumed no earlier than the next frame, after Update. A routine ends when it
// returns, when it is stopped, when its component is destroyed or when its scene object
// is deactivated; its handle then tells how it ended (completed, stopped or failed). An
// exception ends the routine that threw it and comes out of the co_await of every routine
// nesting it, so an awaiting routine may catch it; one that reaches the top is logged.
//
// g++ 12 destroys some temporaries of a co_await expression twice: aggregates built there
// (so the awaiters that hold something have constructors) and capturing lambdas. Name an
// awaiter that holds a lambda first:  engine::WaitUntil ready{[this] { ... }}; co_await ready;
#pragma once

#include <exception>
#include <functional>
#include <memory>

#include "platform/routine/Coroutine.h"

namespace engine {

struct RoutineState;

class Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  enum class WaitKind { None, NextFrame, GameTime, RealTime, Predicate, Other };

  struct promise_type {
    WaitKind wait = WaitKind::None;
    long suspendedFrame = 0;
    double until = 0;
    std::function<bool()> predicate;
    std::weak_ptr<RoutineState> other;
    Handle child;  // a nested routine this one waits for (owned by the awaiting expression)
    std::exception_ptr failure;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };

  Routine() = default;
  Routine(Routine&& other) noexcept : handle_(other.handle_) { other.handle_ = {}; }
  Routine& operator=(Routine&& other) noexcept;
  Routine(const Routine&) = delete;
  ~Routine();

  /// Awaiting a routine inside another runs it as a nested step.
  struct NestedAwaiter;
  NestedAwaiter operator co_await() &&;

  /// Hands the coroutine frame over (the runner then owns it).
  Handle Release() {
    Handle h = handle_;
    handle_ = {};
    return h;
  }
  bool Valid() const { return static_cast<bool>(handle_); }

 private:
  explicit Routine(Handle h) : handle_(h) {}
  Handle handle_;
};

struct Routine::NestedAwaiter {
  Routine routine;
  bool await_ready() const noexcept { return !routine.handle_ || routine.handle_.done(); }
  bool await_suspend(Handle parent);
  /// Passes a failure of the nested routine on to the awaiting one.
  void await_resume() const;
};

inline Routine::NestedAwaiter Routine::operator co_await() && { return NestedAwaiter{std::move(*this)}; }

/// Wait until the next frame.
struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

/// Wait this many seconds of game (scaled) time.
struct WaitForSeconds {
  double seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

/// Wait this many seconds of real (unscaled) time.
struct WaitForSecondsRealtime {
  double seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

/// Wait until the predicate holds; it is checked once per frame from the next frame on.
struct WaitUntil {
  WaitUntil(std::function<bool()> p) : predicate(std::move(p)) {}
  std::function<bool()> predicate;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h);
  void await_resume() const noexcept {}
};

/// How a started routine ended: returned, was stopped (also by its component going away or
/// its object being deactivated), or let an exception out.
enum class RoutineEnd { Running, Completed, Stopped, Failed };

/// A started routine as its starter sees it: set from StartRoutine until cleared, also
/// after the routine has ended. Empty handles are harmless everywhere.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::shared_ptr<RoutineState> state) : state_(std::move(state)) {}
  /// True while the routine has neither finished nor been stopped.
  bool IsRunning() const;
  /// Running while it runs; an empty handle reads as Stopped (nothing runs).
  RoutineEnd End() const;
  explicit operator bool() const { return state_ != nullptr; }
  const std::shared_ptr<RoutineState>& State() const { return state_; }

 private:
  std::shared_ptr<RoutineState> state_;
};

/// Wait for a routine started elsewhere to end.
struct WaitRoutine {
  WaitRoutine(RoutineHandle r) : routine(std::move(r)) {}
  RoutineHandle routine;
  bool await_ready() const noexcept { return !routine.IsRunning(); }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

/// What the runner keeps per started routine.
struct RoutineState {
  Routine::Handle root;
  bool done = false;
  RoutineEnd end = RoutineEnd::Running;
  bool running = false;
  bool stopRequested = false;
  ~RoutineState();
};

}  // namespace engine
