#include "platform/app/SystemBrowser.h"

#include <emscripten.h>

namespace engine {

const char* const kSystemBrowser = "a new tab";

// A new tab, so the game stays where it was in its own; false when the browser blocked it.
bool LaunchSystemBrowser(const std::string& url) {
  return EM_ASM_INT({ return window.open(UTF8ToString($0), "_blank", "noopener") !== null ? 1 : 0; }, url.c_str()) != 0;
}

}  // namespace engine
