#include "platform/net/NetworkInterfaces.h"

#include <emscripten.h>

#include <atomic>

namespace {

// The browser's online state, told by web/pre.js at start and on each change, so any thread
// reads it without waiting for the page's thread.
std::atomic<bool> g_online{true};

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void pinafore_set_online(int online) { g_online.store(online != 0); }

namespace engine {

std::vector<Reachability::Interface> SystemInterfaces() {
  const bool online = g_online.load();
  return {{"browser", online, false, online}};
}

}  // namespace engine
