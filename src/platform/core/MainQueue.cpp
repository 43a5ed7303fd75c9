#include "platform/core/MainQueue.h"

namespace engine {

namespace {
std::mutex& QueueMutex() {
  static std::mutex m;
  return m;
}
std::deque<std::function<void()>>& Queue() {
  static std::deque<std::function<void()>> q;
  return q;
}
}  // namespace

void MainQueue::Post(std::function<void()> action) {
  std::lock_guard lock(QueueMutex());
  Queue().push_back(std::move(action));
}

void MainQueue::Drain() {
  std::deque<std::function<void()>> batch;
  {
    // Run outside the lock: an action may post again (it then runs next frame).
    std::lock_guard lock(QueueMutex());
    batch.swap(Queue());
  }
  for (auto& action : batch) action();
}

void MainQueue::Clear() {
  std::lock_guard lock(QueueMutex());
  Queue().clear();
}

}  // namespace engine
