// Text from outside the game (remote values, script lines, stored or shipped content, web
// addresses) made safe for one log line. Used wherever such text is logged.
// Rule: outside text reaches the log only through LogText (and addresses through LogAddress).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

/// Long enough for any value the game itself writes; a longer text is cut.
inline constexpr size_t kLogTextMaxBytes = 200;

/// Control characters (and DEL) written as "\n", "\t" or "\xHH", so one value is one line;
/// a text longer than `maxBytes` is cut there (never inside a UTF-8 sequence) and ends with
/// "…(N bytes)", N being its whole length.
std::string LogText(std::string_view text, size_t maxBytes = kLogTextMaxBytes);

/// A web address without its user name, password and query ("https://host/path"), escaped
/// and cut as LogText: those parts may hold secrets.
std::string LogAddress(std::string_view url);

}  // namespace engine
