/*
 * One mutex guards the queue and both flags, while wake_ tells the worker of work or shutdown and
 * idle_ tells waiters that the queue has drained.
 */
#include "platform/sdk/SdkCallbackThread.h"

#include <exception>
#include <string>

#include "platform/core/Log.h"

namespace engine::sdk {

SdkCallbackThread::SdkCallbackThread() : worker_([this] { Run(); }) {}

SdkCallbackThread::~SdkCallbackThread() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
    pending_.clear();
  }
  wake_.notify_one();
  idle_.notify_all();
  worker_.join();
}

void SdkCallbackThread::Post(std::function<void()> action) {
  {
    std::lock_guard lock(mutex_);
    if (stopping_) return;
    pending_.push_back(std::move(action));
  }
  wake_.notify_one();
}

void SdkCallbackThread::WaitIdle() {
  std::unique_lock lock(mutex_);
  idle_.wait(lock, [this] { return stopping_ || (pending_.empty() && !running_); });
}

void SdkCallbackThread::Run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stopping_ || !pending_.empty(); });
    if (stopping_) return;
    auto action = std::move(pending_.front());
    pending_.pop_front();
    // Set before unlocking, so WaitIdle does not take an empty queue for finished work while the
    // action still runs.
    running_ = true;
    // Unlocked so that an action may itself call Post; one that called WaitIdle would wait for
    // itself.
    lock.unlock();
    try {
      action();
    } catch (const std::exception& e) {
      Log::Error(std::string("SdkCallbackThread: a callback failed: ") + e.what());
    }
    lock.lock();
    running_ = false;
    if (pending_.empty()) idle_.notify_all();
  }
}

}  // namespace engine::sdk
