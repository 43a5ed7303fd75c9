// The worker thread on which the local SDK stand-ins fire their events, as a phone SDK
// calls back on a thread of its own: actions run one at a time, in posting order.
// Used by the local ad stand-ins. Rule: an action must not touch game state nor wait for the
// main thread (the main thread waits for the queue once a frame); it only fires the service's
// events, whose subscribers hand the work to the main thread.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace engine::sdk {

class SdkCallbackThread {
 public:
  SdkCallbackThread();
  /// Actions still queued are dropped: their service is going away.
  ~SdkCallbackThread();
  SdkCallbackThread(const SdkCallbackThread&) = delete;
  SdkCallbackThread& operator=(const SdkCallbackThread&) = delete;

  /// Any thread.
  void Post(std::function<void()> action);
  /// Blocks until every action posted so far has run. The local stand-ins call it once a frame,
  /// so what they fired in one frame reaches the main thread's queue by the next: runs replay
  /// the same way however the threads are scheduled.
  void WaitIdle();

 private:
  void Run();

  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable idle_;
  bool running_ = false;
  std::deque<std::function<void()>> pending_;
  bool stopping_ = false;
  std::thread worker_;  // last: started once the queue exists
};

}  // namespace engine::sdk
