/*
 * Converts vectors to and from text joined by "=", one number at a time. Writing asks
 * NumberCulture for the separator; reading doesn't, because it turns commas into points before
 * parsing. One bad part rejects the whole text.
 */
#include "framework/Vector3JsonConverter.h"

#include <cmath>

#include "framework/NumberCulture.h"
#include "platform/core/NumberText.h"

namespace Kova {
namespace {

std::string WriteNumber(float value) {
  std::string text = engine::ShortestText(value);
  const char separator = NumberCulture::DecimalSeparator();
  for (char& c : text) {
    if (c == '.') c = separator;
  }
  return text;
}

std::string_view Trim(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

std::optional<float> ParseNumber(std::string_view part) {
  // Copied because the edits below need a buffer of their own; the view belongs to the caller.
  std::string text(Trim(part));
  if (!text.empty() && text[0] == '+') text.erase(0, 1);
  for (char& c : text) {
    if (c == ',') c = '.';
  }
  std::optional<float> value = engine::ParseFloat(text);
  // A position of NaN or infinity would poison every transform it touches.
  if (!value || !std::isfinite(*value)) return std::nullopt;
  return value;
}

}  // namespace

std::string Vector3JsonConverter::Write(engine::Vector3 value) {
  return WriteNumber(value.x) + "=" + WriteNumber(value.y) + "=" + WriteNumber(value.z);
}

std::optional<engine::Vector3> Vector3JsonConverter::Parse(std::string_view text) {
  float parts[3];
  for (int i = 0; i < 3; ++i) {
    size_t cut = text.find('=');
    const bool last = i == 2;
    // Parts one and two must be followed by "=", the third must not: "1=2" stops at i = 1,
    // "1=2=3=4" at i = 2.
    if (last != (cut == std::string_view::npos)) return std::nullopt;  // too few or too many parts
    // For the last part cut is npos, so substr takes all that remains.
    auto number = ParseNumber(text.substr(0, cut));
    if (!number) return std::nullopt;
    parts[i] = *number;
    if (!last) text.remove_prefix(cut + 1);
  }
  return engine::Vector3{parts[0], parts[1], parts[2]};
}

}  // namespace Kova
