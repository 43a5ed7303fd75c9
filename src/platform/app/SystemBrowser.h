// Hands a web address to the platform's browser: xdg-open on the desktop, a new tab in a
// browser. Used by Application::OpenURL, which checks the address first.
// Rule: `url` is an http(s) address without spaces or control characters.
#pragma once

#include <string>

namespace engine {

/// What the log calls the browser: "xdg-open", "a new tab".
extern const char* const kSystemBrowser;

/// False when no browser could be started for it.
bool LaunchSystemBrowser(const std::string& url);

}  // namespace engine
