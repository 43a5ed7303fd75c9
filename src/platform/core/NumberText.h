// Floating-point numbers as text and back: the shortest text that reads back as the same
// number, in the style of std::to_chars (fixed or scientific, whichever is shorter, fixed on a
// tie), and strict parsing in the style of std::from_chars (no spaces, no '+', no hex), written
// once on top of the C library so stored text is the same on every platform, including those
// whose C++ library lacks floating-point charconv. Used by the JSON converters, remote config,
// the script driver and the dress-up counters.
// Rule: the "C" locale's '.' is the decimal point; a caller that shows numbers in the
// player's culture converts the separator itself.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// The shortest text that parses back to exactly `value` ("0.1", "1e+20", "-0", "inf", "nan").
std::string ShortestText(double value);
std::string ShortestText(float value);

/// The number that all of `text` spells, or nothing: empty text, anything left over, or a
/// finite spelling too large for the type. "inf", "infinity" and "nan" are read as such.
std::optional<double> ParseDouble(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);

}  // namespace engine
