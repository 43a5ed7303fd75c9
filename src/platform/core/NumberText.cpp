#include "platform/core/NumberText.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cctype>
#include <limits>
#include <type_traits>

namespace engine {

namespace {

// A positive decimal: digits[0].digits[1...] times ten to the exponent, no trailing zeros.
struct Decimal {
  std::string digits;
  int exponent = 0;
};

template <class T>
T ReadBack(const std::string& text) {
  if constexpr (std::is_same_v<T, float>)
    return std::strtof(text.c_str(), nullptr);
  else
    return std::strtod(text.c_str(), nullptr);
}

std::string Scientific(const Decimal& d) {
  std::string out(1, d.digits[0]);
  if (d.digits.size() > 1) out += "." + d.digits.substr(1);
  char exponent[16];
  std::snprintf(exponent, sizeof exponent, "e%c%02d", d.exponent < 0 ? '-' : '+', std::abs(d.exponent));
  return out + exponent;
}

// A whole number is written with all its digits exact, as printf's %.0f does (2^60 is
// "1152921504606846976", not "1152921504606847000"); it has as many as the padded shortest form.
std::string Fixed(const Decimal& d, double value) {
  const int n = static_cast<int>(d.digits.size());
  if (d.exponent >= n - 1) {
    char text[400];
    std::snprintf(text, sizeof text, "%.0f", value);
    return text;
  }
  if (d.exponent >= 0) return d.digits.substr(0, d.exponent + 1) + "." + d.digits.substr(d.exponent + 1);
  return "0." + std::string(-d.exponent - 1, '0') + d.digits;
}

void DropTrailingZeros(Decimal& d) {
  while (d.digits.size() > 1 && d.digits.back() == '0') d.digits.pop_back();
}

// The p-digit decimal one unit in the last place above or below `d`.
Decimal Neighbour(Decimal d, bool up) {
  int i = static_cast<int>(d.digits.size()) - 1;
  if (up) {
    for (; i >= 0 && d.digits[i] == '9'; --i) d.digits[i] = '0';
    if (i < 0) {
      d.digits.insert(d.digits.begin(), '1');
      ++d.exponent;
    } else {
      ++d.digits[i];
    }
  } else {
    for (; i >= 0 && d.digits[i] == '0'; --i) d.digits[i] = '9';
    --d.digits[i];
    if (d.digits[0] == '0' && d.digits.size() > 1) {
      d.digits.erase(d.digits.begin());
      --d.exponent;
    }
  }
  DropTrailingZeros(d);
  return d;
}

// The shortest decimal that reads back as `value` (finite, above zero); of those, the
// closest. printf's rounding gives the closest decimal of each length; when that one misses,
// its neighbour on the far side may still hit, since below a power of two the gap to the
// next smaller number is half the gap above.
template <class T>
Decimal Shortest(T value) {
  char text[64];
  Decimal d;
  for (int precision = 1; precision <= std::numeric_limits<T>::max_digits10; ++precision) {
    std::snprintf(text, sizeof text, "%.*e", precision - 1, static_cast<double>(value));
    std::string s(text);
    const size_t e = s.find('e');
    d.digits = s.substr(0, 1) + (e > 2 ? s.substr(2, e - 2) : "");
    d.exponent = std::atoi(s.c_str() + e + 1);
    // The neighbours are taken at the full length, so the trailing zeros go on a copy.
    Decimal rounded = d;
    DropTrailingZeros(rounded);
    if (ReadBack<T>(Scientific(rounded)) == value) return rounded;
    for (bool up : {true, false}) {
      Decimal n = Neighbour(d, up);
      if (ReadBack<T>(Scientific(n)) == value) return n;
    }
  }
  return d;  // max_digits10 digits always read back
}

template <class T>
std::string ShortestOf(T value) {
  const std::string sign = std::signbit(value) ? "-" : "";
  if (std::isnan(value)) return sign + "nan";
  if (std::isinf(value)) return sign + "inf";
  if (value == 0) return sign + "0";
  Decimal d = Shortest(std::fabs(value));
  std::string fixed = Fixed(d, std::fabs(value)), scientific = Scientific(d);
  return sign + (scientific.size() < fixed.size() ? scientific : fixed);
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool EqualsIgnoringCase(std::string_view text, std::string_view lower) {
  if (text.size() != lower.size()) return false;
  for (size_t i = 0; i < text.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(text[i])) != lower[i]) return false;
  return true;
}

// "inf", "infinity", "nan" and "nan(chars)", any case.
bool IsSpecial(std::string_view t) {
  if (EqualsIgnoringCase(t, "inf") || EqualsIgnoringCase(t, "infinity") || EqualsIgnoringCase(t, "nan")) return true;
  if (t.size() < 5 || !EqualsIgnoringCase(t.substr(0, 4), "nan(") || t.back() != ')') return false;
  for (char c : t.substr(4, t.size() - 5))
    if (!IsDigit(c) && !std::isalpha(static_cast<unsigned char>(c)) && c != '_') return false;
  return true;
}

// digits [. digits] [e [sign] digits], with at least one digit before the exponent.
// `anyNonZero` tells whether the mantissa is above zero (so a result of 0 is an underflow).
bool IsDecimal(std::string_view t, bool& anyNonZero) {
  size_t i = 0, mantissaDigits = 0;
  anyNonZero = false;
  auto digits = [&] {
    for (; i < t.size() && IsDigit(t[i]); ++i, ++mantissaDigits) anyNonZero |= t[i] != '0';
  };
  digits();
  if (i < t.size() && t[i] == '.') {
    ++i;
    digits();
  }
  if (mantissaDigits == 0) return false;
  if (i == t.size()) return true;
  if (t[i] != 'e' && t[i] != 'E') return false;
  if (++i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
  const size_t exponentStart = i;
  while (i < t.size() && IsDigit(t[i])) ++i;
  return i > exponentStart && i == t.size();
}

template <class T>
std::optional<T> ParseOf(std::string_view text) {
  std::string_view body = text.starts_with('-') ? text.substr(1) : text;
  bool anyNonZero = false;
  const bool special = IsSpecial(body);
  if (!special && !IsDecimal(body, anyNonZero)) return std::nullopt;
  errno = 0;
  T value = ReadBack<T>(std::string(text));
  if (!special && errno == ERANGE && (std::isinf(value) || (value == 0 && anyNonZero))) return std::nullopt;
  return value;
}

}  // namespace

std::string ShortestText(double value) { return ShortestOf(value); }
std::string ShortestText(float value) { return ShortestOf(value); }
std::optional<double> ParseDouble(std::string_view text) { return ParseOf<double>(text); }
std::optional<float> ParseFloat(std::string_view text) { return ParseOf<float>(text); }

}  // namespace engine
