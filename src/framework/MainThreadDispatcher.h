// The one place where other threads hand work to the main thread. Actions and routine
// starts are queued from any thread and run, first in first out, when the dispatcher
// drains once per frame (the engine's dispatch phase, before Update). Work queued by the
// main thread during a drain joins that drain; work queued by other threads meanwhile
// runs in the next frame's drain. Notification deliveries go through here too.
#pragma once

#include <deque>
#include <functional>
#include <future>
#include <mutex>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/routine/Routine.h"

namespace Kova::Utilities {

class MainThreadDispatcher : public engine::Component {
 public:
  /// The live dispatcher, created on "Main Thread Dispatcher" when missing. Main thread only.
  static MainThreadDispatcher* Instance();

  /// Any thread: queues the start of a routine on the dispatcher.
  static void RunOnMainThread(engine::Routine routine);
  /// Any thread: queues an action. It runs inside the drain; a failure is logged and the
  /// drain goes on.
  static void RunOnMainThread(std::function<void()> action);
  /// Any thread: the result turns true after the action ran on the main thread, or holds
  /// the action's exception when it failed.
  static std::future<bool> RunOnMainThreadAsync(std::function<void()> action);

  /// Runs everything queued; called by the engine's dispatch phase.
  void Drain();

  void Awake() override;
  void OnDestroy() override;

 private:
  static void Enqueue(std::function<void()> action);

  int hook_ = 0;
};

}  // namespace Kova::Utilities
