// The number text helper must write and read exactly what the C++ library's charconv does,
// so the text stored on a platform without floating-point charconv matches the desktop's.
#include "platform/core/NumberText.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>

namespace {

// Compares engine::ShortestText, ParseDouble and ParseFloat with std::to_chars and
// std::from_chars, which serve as the reference. LibraryText and LibraryParse wrap the two library
// calls, and the tests give the same input to both sides. Writing is checked on chosen edge values
// and on random bit patterns, reading on a list of well-formed and malformed texts.
template <class T>
std::string LibraryText(T value) {
  char buffer[64];
  // The longest shortest-form double takes 24 characters, such as -2.2250738585072014e-308, so 64
  // is ample. to_chars adds no terminating zero, hence the string is built up to `end`.
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, end);
}

template <class T>
std::optional<T> LibraryParse(const std::string& text) {
  T value{};
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars is content with a valid prefix: for "1.5f" it reads 1.5 and stops at the f. Only
  // the comparison of `end` turns that into a refusal.
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

TEST(NumberText, WritesWhatToCharsWritesForChosenValues) {
  // 9007199254740993 is 2^53 + 1, which no double holds, so the value tested is 9007199254740992;
  // 16777217.0f likewise becomes 16777216, at 2^24.
  const double doubles[] = {0.0, -0.0, 1.0, -1.0, 0.1, 0.2, 0.3, 1.0 / 3, 2.0 / 3, 100.0, 1e5, 123456.0, 1e15,
                            1e16, 1e21, 1e22, 1e23, 0.0001, 0.001, 1e-5, 5e-324, 2.2250738585072014e-308,
                            1.7976931348623157e308, 9007199254740993.0, 0.5, 1024.0, 8.0, 4.35, 299792458.0,
                            std::ldexp(1.0, 60), std::ldexp(1.0, -60), std::ldexp(1.0, 1000)};
  for (double v : doubles) EXPECT_EQ(engine::ShortestText(v), LibraryText(v)) << v;
  const float floats[] = {0.0f, -0.0f, 1.5f, 0.1f, 3.4028235e38f, 1.17549435e-38f, 1e-45f, 16777216.0f,
                          16777217.0f, 0.3f, -273.15f, 1e10f, 7.0e-3f, std::ldexp(1.0f, 100), std::ldexp(1.0f, -100)};
  for (float v : floats) EXPECT_EQ(engine::ShortestText(v), LibraryText(v)) << v;
  EXPECT_EQ(engine::ShortestText(std::numeric_limits<double>::infinity()), "inf");
  EXPECT_EQ(engine::ShortestText(-std::numeric_limits<float>::infinity()), "-inf");
  EXPECT_EQ(engine::ShortestText(std::numeric_limits<double>::quiet_NaN()), "nan");
}

// Random bit patterns reach every exponent, the powers of two (where the gap below is half the
// gap above) and the subnormals; each text must also read back as the same number.
TEST(NumberText, WritesWhatToCharsWritesForRandomNumbers) {
  std::mt19937_64 random(20270103);
  for (int i = 0; i < 5000; ++i) {
    const std::uint64_t bits = random();
    // Every fourth pass keeps just the sign and exponent bits, which clears the fraction:
    // 0x4059000000000000 (100.0) becomes 0x4050000000000000 (64.0).
    double d = std::bit_cast<double>(i % 4 == 0 ? bits & 0xFFF0000000000000ull : bits);
    float f = std::bit_cast<float>(static_cast<std::uint32_t>(i % 4 == 0 ? bits & 0xFF800000u : bits));
    if (std::isfinite(d)) {
      ASSERT_EQ(engine::ShortestText(d), LibraryText(d)) << std::hex << bits;
      // An empty optional never equals a number, so a refused text fails here as well as a wrong
      // value.
      ASSERT_EQ(engine::ParseDouble(engine::ShortestText(d)), d) << engine::ShortestText(d);
    }
    if (std::isfinite(f)) {
      ASSERT_EQ(engine::ShortestText(f), LibraryText(f)) << std::hex << bits;
      ASSERT_EQ(engine::ParseFloat(engine::ShortestText(f)), f) << engine::ShortestText(f);
    }
  }
}

TEST(NumberText, ReadsWhatFromCharsReadsAndRefusesTheRest) {
  const char* texts[] = {"0", "-0", "1", "-2.5", "0.1", ".5", "5.", "1e10", "1E-3", "2.5e+2", "007", "1e400",
                         "-1e400", "1e-400", "4e-320", "3.4e38", "3.5e38", "1e-46", "inf", "-Infinity", "nan",
                         "", "-", ".", "+1", " 1", "1 ", "1e", "1e+", "0x10", "1,5", "1.2.3", "e5", "--1", "infx",
                         "1.5f", "nan(123)"};
  for (std::string text : texts) {
    auto mine = engine::ParseDouble(text);
    auto library = LibraryParse<double>(text);
    // Must stay an ASSERT: it ends the test on a mismatch, so *library below is read only when it
    // holds a value.
    ASSERT_EQ(mine.has_value(), library.has_value()) << '"' << text << '"';
    if (mine && !std::isnan(*mine)) {
      EXPECT_EQ(*mine, *library) << text;
    }
    // Float needs its own pass because its range is narrower: 3.5e38 is an ordinary double but
    // lies above the largest float, about 3.4028e38.
    auto mineF = engine::ParseFloat(text);
    auto libraryF = LibraryParse<float>(text);
    ASSERT_EQ(mineF.has_value(), libraryF.has_value()) << '"' << text << "\" as float";
    if (mineF && !std::isnan(*mineF)) {
      EXPECT_EQ(*mineF, *libraryF) << text;
    }
  }
}

}  // namespace
