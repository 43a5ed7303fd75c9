// The engine's own hand-over point from worker threads to the main thread (web
// requests, SDK stand-ins). The engine drains it once per frame, in the dispatcher
// phase, before the game's dispatcher. Post is safe from any thread.
#pragma once

#include <deque>
#include <functional>
#include <mutex>

namespace engine {

class MainQueue {
 public:
  static void Post(std::function<void()> action);
  /// Runs everything queued so far; actions queued while draining run next time.
  static void Drain();
  /// Drops whatever is queued (an engine that shuts down runs nothing more).
  static void Clear();
};

}  // namespace engine
