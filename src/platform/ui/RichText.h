// Rich-text markup of labels: <color=#RRGGBB>…</color>, <color=#RRGGBBAA>…</color> and
// <b>…</b>, nestable. Anything else that looks like a tag is kept as literal text, and an
// unclosed tag runs to the end. Used by Text when rendering and by tests of labels.
//
//   auto runs = engine::RichText::Parse("Win <color=#FF0000>100</color>!", engine::Color::White());
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Color.h"

namespace engine {

struct TextRun {
  std::string text;
  Color color;
  bool bold = false;
  friend bool operator==(const TextRun&, const TextRun&) = default;
};

class RichText {
 public:
  /// Runs of uniform style in order; adjacent runs never share a style.
  static std::vector<TextRun> Parse(std::string_view markup, Color baseColor, bool baseBold = false);
  /// The text without its markup (what a player reads).
  static std::string Strip(std::string_view markup);
};

}  // namespace engine
