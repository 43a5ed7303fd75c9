#include "platform/net/NetworkInterfaces.h"

#include <emscripten.h>

#include <atomic>
#include <string>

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

// The page's own site answers for the internet: a browser lets the page read no other
// site's answer without that site's permission, so a probe elsewhere would always fail.
std::string PlatformProbeAddress(std::string_view) {
  const int length = EM_ASM_INT({ return lengthBytesUTF8(new URL('online', document.baseURI).href); });
  std::string address(static_cast<size_t>(length), '\0');
  EM_ASM({ stringToUTF8(new URL('online', document.baseURI).href, $0, $1); }, address.data(), length + 1);
  return address;
}

}  // namespace engine
