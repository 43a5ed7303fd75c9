#include "framework/MainThreadDispatcher.h"

#include <atomic>
#include <exception>
#include <memory>
#include <string>

#include "framework/SingleInstance.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"

namespace Kova::Utilities {

// A first-in-first-out chain of records, linked through the records themselves.
class DispatchChain {
 public:
  DispatchChain() = default;
  DispatchChain(const DispatchChain&) = delete;
  DispatchChain& operator=(const DispatchChain&) = delete;

  bool empty() const { return head_ == nullptr; }
  void Append(QueuedWork* work) {
    work->next_ = nullptr;
    *tail_ = work;
    tail_ = &work->next_;
  }
  QueuedWork* PopFront() {
    QueuedWork* work = head_;
    head_ = work->next_;
    if (!head_) tail_ = &head_;
    return work;
  }
  /// Moves every record of `from` to the end of this chain.
  void TakeAll(DispatchChain& from) {
    if (from.empty()) return;
    *tail_ = from.head_;
    tail_ = from.tail_;
    from.head_ = nullptr;
    from.tail_ = &from.head_;
  }

 private:
  QueuedWork* head_ = nullptr;
  QueuedWork** tail_ = &head_;
};

namespace {

struct Queue {
  std::mutex mutex;
  DispatchChain pending;  // under the lock
  // The batch being drained; only the main thread touches it.
  DispatchChain draining;
  std::atomic<bool> isDraining{false};
};

// Never destroyed: other statics may still queue work while the program ends. Made before
// main runs, so queueing reaches it without a first-use check.
Queue& g_queue = *new Queue;
Queue& TheQueue() { return g_queue; }

engine::Ref<MainThreadDispatcher>& Recorded() {
  static engine::Ref<MainThreadDispatcher> instance;
  return instance;
}

// A plain action, in a record of its own that goes when it has run.
class ActionWork final : public QueuedWork {
 public:
  explicit ActionWork(std::function<void()> action) : action_(std::move(action)) {}
  void Run() override {
    std::unique_ptr<ActionWork> self(this);
    action_();
  }

 private:
  std::function<void()> action_;
};

}  // namespace

MainThreadDispatcher* MainThreadDispatcher::Instance() {
  if (auto* live = Recorded().get()) return live;
  auto* object = engine::SceneObject::Create("Main Thread Dispatcher");
  return object->AddComponent<MainThreadDispatcher>();
}

void MainThreadDispatcher::Awake() {
  if (!ClaimSingleInstance(Recorded(), this, true)) return;
  hook_ = engine::Engine::Current().AddHook(engine::FramePhase::Dispatch, [this] { Drain(); });
}

void MainThreadDispatcher::OnDestroy() {
  if (hook_) engine::Engine::Current().RemoveHook(hook_);
}

std::mutex& MainThreadDispatcher::QueueLock() { return TheQueue().mutex; }

void MainThreadDispatcher::EnqueueLocked(QueuedWork* work) { TheQueue().pending.Append(work); }

void MainThreadDispatcher::Enqueue(QueuedWork* work) {
  Queue& q = TheQueue();
  // The main thread's own posts during a drain run in that same drain, after what is
  // already queued; the lock is never held while an action runs.
  if (q.isDraining.load(std::memory_order_relaxed) && engine::Engine::IsMainThread()) {
    q.draining.Append(work);
    return;
  }
  std::lock_guard lock(q.mutex);
  q.pending.Append(work);
}

void MainThreadDispatcher::RunOnMainThread(std::function<void()> action) {
  Enqueue(new ActionWork(std::move(action)));
}

void MainThreadDispatcher::RunOnMainThread(engine::Routine routine) {
  auto shared = std::make_shared<engine::Routine>(std::move(routine));
  RunOnMainThread([shared] {
    if (auto* dispatcher = Recorded().get()) dispatcher->StartRoutine(std::move(*shared));
  });
}

std::future<bool> MainThreadDispatcher::RunOnMainThreadAsync(std::function<void()> action) {
  auto promise = std::make_shared<std::promise<bool>>();
  auto future = promise->get_future();
  RunOnMainThread([promise, action = std::move(action)] {
    try {
      action();
      promise->set_value(true);
    } catch (...) {
      promise->set_exception(std::current_exception());
    }
  });
  return future;
}

void MainThreadDispatcher::Drain() {
  Queue& q = TheQueue();
  {
    std::lock_guard lock(q.mutex);
    if (q.pending.empty()) return;
    q.draining.TakeAll(q.pending);
  }
  q.isDraining.store(true, std::memory_order_relaxed);
  while (!q.draining.empty()) {
    QueuedWork* work = q.draining.PopFront();
    try {
      work->Run();
    } catch (const std::exception& e) {
      engine::Log::Error(std::string("MainThreadDispatcher: a queued action failed: ") + e.what());
    } catch (...) {
      engine::Log::Error("MainThreadDispatcher: a queued action failed");
    }
  }
  q.isDraining.store(false, std::memory_order_relaxed);
}

}  // namespace Kova::Utilities
