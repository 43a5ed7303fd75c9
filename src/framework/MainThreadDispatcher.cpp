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

namespace {

struct Queue {
  std::mutex mutex;
  std::deque<std::function<void()>> pending;
  // The batch being drained; only the main thread touches it.
  std::deque<std::function<void()>> draining;
  std::atomic<bool> isDraining{false};
};

Queue& TheQueue() {
  static Queue queue;
  return queue;
}

engine::Ref<MainThreadDispatcher>& Recorded() {
  static engine::Ref<MainThreadDispatcher> instance;
  return instance;
}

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

void MainThreadDispatcher::Enqueue(std::function<void()> action) {
  Queue& q = TheQueue();
  // The main thread's own posts during a drain run in that same drain, after what is
  // already queued; the lock is never held while an action runs.
  if (q.isDraining && engine::Engine::IsMainThread()) {
    q.draining.push_back(std::move(action));
    return;
  }
  std::lock_guard lock(q.mutex);
  q.pending.push_back(std::move(action));
}

void MainThreadDispatcher::RunOnMainThread(std::function<void()> action) { Enqueue(std::move(action)); }

void MainThreadDispatcher::RunOnMainThread(engine::Routine routine) {
  auto shared = std::make_shared<engine::Routine>(std::move(routine));
  Enqueue([shared] {
    if (auto* dispatcher = Recorded().get()) dispatcher->StartRoutine(std::move(*shared));
  });
}

std::future<bool> MainThreadDispatcher::RunOnMainThreadAsync(std::function<void()> action) {
  auto promise = std::make_shared<std::promise<bool>>();
  auto future = promise->get_future();
  Enqueue([promise, action = std::move(action)] {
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
    q.draining.swap(q.pending);
  }
  q.isDraining = true;
  while (!q.draining.empty()) {
    auto action = std::move(q.draining.front());
    q.draining.pop_front();
    try {
      action();
    } catch (const std::exception& e) {
      engine::Log::Error(std::string("MainThreadDispatcher: a queued action failed: ") + e.what());
    } catch (...) {
      engine::Log::Error("MainThreadDispatcher: a queued action failed");
    }
  }
  q.isDraining = false;
}

}  // namespace Kova::Utilities
