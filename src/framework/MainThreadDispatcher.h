// The one place where other threads hand work to the main thread. Actions and routine
// starts are queued from any thread and run, first in first out, when the dispatcher
// drains once per frame (the engine's dispatch phase, before Update). Work queued by the
// main thread during a drain joins that drain; work queued by other threads meanwhile
// runs in the next frame's drain. Notification deliveries go through here too.
//
// Rule: the queue links its records (QueuedWork) instead of storing them, so work that
// brings its own record (a notification delivery) is queued without an allocation.
#pragma once

#include <functional>
#include <future>
#include <mutex>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/routine/Routine.h"

namespace Kova::Utilities {

/// One queued piece of work. Whoever queues it keeps it alive until it has run; Run is
/// the last time the queue touches it, so it may give itself back or delete itself there.
class QueuedWork {
 public:
  /// Main thread, inside the drain. A failure is logged by the drain, which goes on.
  virtual void Run() = 0;

 protected:
  ~QueuedWork() = default;

 private:
  friend class DispatchChain;
  QueuedWork* next_ = nullptr;
};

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

  /// Any thread: queues a record of work.
  static void Enqueue(QueuedWork* work);
  /// The queue's lock. Whoever holds it may queue with EnqueueLocked, so that what it read
  /// under the same lock (the notification center's observer lists) is queued in that
  /// order: work queued later sees everything queued before it run first.
  static std::mutex& QueueLock();
  /// With QueueLock held: queues for the next drain (also on the main thread during a
  /// drain: the work then runs after everything other threads queued so far).
  static void EnqueueLocked(QueuedWork* work);

  /// Runs everything queued; called by the engine's dispatch phase.
  void Drain();

  void Awake() override;
  void OnDestroy() override;

 private:
  int hook_ = 0;
};

}  // namespace Kova::Utilities
