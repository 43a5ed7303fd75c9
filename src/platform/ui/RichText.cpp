/*
 * Splits markup into runs of one style in a single left-to-right scan. Parse keeps a stack of open
 * tags whose top is the current style, and sends all text through Append, which merges neighbours
 * of equal style. Strip joins the text of the same runs, so both agree on what counts as a tag.
 */
#include "platform/ui/RichText.h"

#include <optional>

namespace engine {

namespace {
std::optional<int> Hex(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return std::nullopt;
}

// "#RRGGBB" or "#RRGGBBAA".
std::optional<Color> ParseHexColor(std::string_view s) {
  if (s.size() != 7 && s.size() != 9) return std::nullopt;
  if (s[0] != '#') return std::nullopt;
  // Alpha stays 1 when only six digits are given; "#FF8000" yields 1, about 0.5, 0.
  float ch[4] = {1, 1, 1, 1};
  for (size_t i = 1, k = 0; i < s.size(); i += 2, ++k) {
    auto hi = Hex(s[i]), lo = Hex(s[i + 1]);
    if (!hi || !lo) return std::nullopt;
    ch[k] = (*hi * 16 + *lo) / 255.0f;
  }
  return Color{ch[0], ch[1], ch[2], ch[3]};
}

// Holds the complete style in force inside the tag, not just the change, so popping it restores
// the outer style.
struct Style {
  Color color;
  bool bold;
  enum class Tag { Color, Bold } tag;
};

void Append(std::vector<TextRun>& runs, std::string_view text, Color color, bool bold) {
  if (text.empty()) return;
  if (!runs.empty() && runs.back().color == color && runs.back().bold == bold)
    runs.back().text += text;
  else
    runs.push_back({std::string(text), color, bold});
}
}  // namespace

std::vector<TextRun> RichText::Parse(std::string_view s, Color baseColor, bool baseBold) {
  std::vector<TextRun> runs;
  std::vector<Style> stack;
  auto color = [&] { return stack.empty() ? baseColor : stack.back().color; };
  auto bold = [&] { return stack.empty() ? baseBold : stack.back().bold; };
  size_t i = 0;
  while (i < s.size()) {
    size_t open = s.find('<', i);
    if (open == std::string_view::npos) open = s.size();
    Append(runs, s.substr(i, open - i), color(), bold());
    if (open == s.size()) break;
    size_t close = s.find('>', open);
    // Without a closing '>' the tag is empty, matches nothing below and ends up as literal text.
    std::string_view tag = close == std::string_view::npos ? std::string_view{} : s.substr(open + 1, close - open - 1);
    bool handled = true;
    if (tag.substr(0, 6) == "color=") {
      if (auto c = ParseHexColor(tag.substr(6)))
        stack.push_back({*c, bold(), Style::Tag::Color});
      else
        handled = false;
    } else if (tag == "b") {
      stack.push_back({color(), true, Style::Tag::Bold});
    } else if (tag == "/color" || tag == "/b") {
      Style::Tag want = tag == "/b" ? Style::Tag::Bold : Style::Tag::Color;
      // Only the innermost open tag can be closed: in "<b><color=#FF0000>x</b>" the "</b>" is kept
      // as text.
      if (!stack.empty() && stack.back().tag == want)
        stack.pop_back();
      else
        handled = false;
    } else {
      handled = false;
    }
    if (handled) {
      i = close + 1;
    } else {
      // Only the '<' is taken as text and scanning resumes right after it, so "<<b>x" gives a
      // plain "<" and then a bold "x".
      Append(runs, "<", color(), bold());
      i = open + 1;
    }
  }
  return runs;
}

std::string RichText::Strip(std::string_view markup) {
  std::string out;
  for (const TextRun& r : Parse(markup, Color::White())) out += r.text;
  return out;
}

}  // namespace engine
