/*
 * Turns outside text into something that fits on one log line, by cutting first and escaping
 * second. LogAddress strips an address down and passes the rest through LogText.
 */
#include "platform/core/LogText.h"

#include <cstdio>

namespace engine {
namespace {

// Backs off to the start of a UTF-8 sequence so the cut text stays valid UTF-8.
size_t CutPoint(std::string_view text, size_t maxBytes) {
  // Needs text longer than maxBytes, as text[cut] is read. For bytes 61 E2 82 AC and a limit of 3,
  // it steps back over AC and 82 to 1 and keeps only 61.
  size_t cut = maxBytes;
  while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
  return cut;
}

void AppendEscaped(std::string& out, char c) {
  // Unsigned, so bytes from 0x80 up count as large and UTF-8 passes through unescaped.
  const auto byte = static_cast<unsigned char>(c);
  if (c == '\n') {
    out += "\\n";
  } else if (c == '\r') {
    out += "\\r";
  } else if (c == '\t') {
    out += "\\t";
  } else if (byte < 0x20 || byte == 0x7F) {
    char hex[8];
    std::snprintf(hex, sizeof hex, "\\x%02X", byte);
    out += hex;
  } else {
    out += c;
  }
}

}  // namespace

std::string LogText(std::string_view text, size_t maxBytes) {
  const bool cut = text.size() > maxBytes;
  std::string_view shown = cut ? text.substr(0, CutPoint(text, maxBytes)) : text;
  std::string out;
  out.reserve(shown.size() + 16);
  for (char c : shown) AppendEscaped(out, c);
  if (cut) out += "\xE2\x80\xA6(" + std::to_string(text.size()) + " bytes)";
  return out;
}

std::string LogAddress(std::string_view url) {
  std::string_view rest = url;
  std::string scheme;
  if (size_t colon = rest.find("://"); colon != std::string_view::npos) {
    scheme = std::string(rest.substr(0, colon + 3));
    rest.remove_prefix(colon + 3);
  }
  // Must come before the "@" search: in "host?to=a@b" the "@" would otherwise take the host away.
  if (size_t end = rest.find_first_of("?#"); end != std::string_view::npos) rest = rest.substr(0, end);
  // The user info ends at the last "@" before the path.
  const size_t pathStart = rest.find('/');
  const size_t at = rest.substr(0, pathStart).rfind('@');
  if (at != std::string_view::npos) rest.remove_prefix(at + 1);
  return LogText(scheme + std::string(rest));
}

}  // namespace engine
