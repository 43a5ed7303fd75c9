// What the desktop's and the browser's web requests share: holding new requests back until
// released (the app shell holds them until its first frame is on screen), in the order made.
#include "platform/net/WebRequest.h"

#include <algorithm>
#include <mutex>
#include <utility>
#include <vector>

namespace engine {

namespace {

// Requests made while held, in the order made; each removes itself when destroyed first.
struct Held {
  std::mutex mutex;
  bool holding = false;
  std::vector<WebRequest*> waiting;
};

Held& TheHeld() {
  static Held held;
  return held;
}

}  // namespace

WebRequest::WebRequest(std::string url, std::shared_ptr<Shared> shared)
    : url_(std::move(url)), shared_(std::move(shared)) {}

void WebRequest::HoldNewRequests() {
  std::lock_guard lock(TheHeld().mutex);
  TheHeld().holding = true;
}

void WebRequest::ReleaseHeld() {
  Held& held = TheHeld();
  // Started under the lock, so a request destroyed meanwhile is either still waiting (and
  // removes itself) or already started (and cancels its worker).
  std::lock_guard lock(held.mutex);
  held.holding = false;
  for (WebRequest* request : held.waiting) std::exchange(request->heldStart_, nullptr)();
  held.waiting.clear();
}

void WebRequest::Launch(std::function<void()> start) {
  {
    Held& held = TheHeld();
    std::lock_guard lock(held.mutex);
    if (held.holding) {
      heldStart_ = std::move(start);
      held.waiting.push_back(this);
      return;
    }
  }
  start();
}

void WebRequest::ForgetHeld() {
  Held& held = TheHeld();
  std::lock_guard lock(held.mutex);
  std::erase(held.waiting, this);
}

}  // namespace engine
