/*
 * Write turns each channel into a byte and then two hex digits, and Parse does the reverse without
 * judging failure. Read is the tolerant layer over Parse that supplies a fallback colour.
 */
#include "framework/ColorJsonConverter.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/core/LogText.h"

namespace Kova {
namespace {

int ToByte(float channel) {
  // Written as channel <= 0, the test would let NaN through to lround, whose result is then
  // unspecified.
  if (!(channel > 0)) return 0;  // also NaN
  return static_cast<int>(std::lround(std::min(channel, 1.0f) * 255.0f));
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

std::string ColorJsonConverter::Write(engine::Color color) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string text = "#";
  for (float channel : {color.r, color.g, color.b, color.a}) {
    // A channel of 0.5 gives 127.5, rounded to 128, whose halves 8 and 0 are written as "80".
    int byte = ToByte(channel);
    text += kDigits[byte >> 4];
    text += kDigits[byte & 15];
  }
  return text;
}

std::optional<engine::Color> ColorJsonConverter::Parse(std::string_view text) {
  if (text.empty() || text[0] != '#') return std::nullopt;
  std::string_view digits = text.substr(1);
  const size_t n = digits.size();
  // These lengths also keep the indexing below in range, since the long form reads digits in
  // pairs.
  if (n != 3 && n != 4 && n != 6 && n != 8) return std::nullopt;
  const bool shortForm = n <= 4;
  const size_t channels = shortForm ? n : n / 2;
  // Alpha keeps this 1 when the text has only three channels.
  float values[4] = {1, 1, 1, 1};
  for (size_t i = 0; i < channels; ++i) {
    int high = HexDigit(digits[shortForm ? i : 2 * i]);
    int low = HexDigit(digits[shortForm ? i : 2 * i + 1]);
    if (high < 0 || low < 0) return std::nullopt;
    values[i] = static_cast<float>(high * 16 + low) / 255.0f;  // "#F00" is "#FF0000"
  }
  return engine::Color{values[0], values[1], values[2], values[3]};
}

engine::Color ColorJsonConverter::Read(std::string_view text) {
  if (auto color = Parse(text)) return *color;
  engine::Log::Warning("ColorJsonConverter: unreadable colour \"" + engine::LogText(text) + "\", using white");
  return engine::Color::White();
}

}  // namespace Kova
