/*
 * Converts a wall-clock date and time between its calendar fields, a count of seconds and text.
 * Parsing works in two stages: small readers move one shared position through the text and stop at
 * the first mismatch, then the collected numbers are checked against the calendar. The arithmetic
 * and the formatting do no such checks, so they rely on fields that already form a real date. The
 * JSON converters go through the same ISO text functions, so stored values get the full parse.
 */
#include "data/LocalDateTime.h"

#include <cstdio>

namespace {

// A century year counts as leap when 400 divides it: 2000 is leap, 1900 is not.
bool IsLeap(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysInMonth(int year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // The month must already be 1 to 12, since it indexes the table directly.
  return month == 2 && IsLeap(year) ? 29 : kDays[month - 1];
}

// Days from 0001-01-01 to the given date (the well-known days-from-civil algorithm, moved to year 1).
std::int64_t DaysFromCivil(int y, int m, int d) {
  // The counted year starts in March, which puts the leap day at its very end; January and
  // February therefore belong to the year before.
  y -= m <= 2;
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const auto yoe = static_cast<unsigned>(y - era * 400);
  // Days since 1 March: April 1 gives (153 * 1 + 2) / 5 = 31, the length of March.
  const unsigned doy = (153 * static_cast<unsigned>(m + (m > 2 ? -3 : 9)) + 2) / 5 + static_cast<unsigned>(d) - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  constexpr std::int64_t kUnixEpochFrom0001 = 719162;  // 1970-01-01 counted from 0001-01-01
  // For 0001-01-01 the era is 0 and doe is 306, so the result is 306 - 719468 + 719162 = 0.
  return era * 146097 + static_cast<std::int64_t>(doe) - 719468 + kUnixEpochFrom0001;
}

// Reads exactly `width` digits at `pos`.
bool ReadDigits(std::string_view text, size_t& pos, size_t width, int& out) {
  if (pos + width > text.size()) return false;
  int value = 0;
  for (size_t i = 0; i < width; ++i) {
    char c = text[pos + i];
    if (c < '0' || c > '9') return false;
    value = value * 10 + (c - '0');
  }
  // Position and result change after all digits have passed, so a failed read leaves both as they
  // were.
  pos += width;
  out = value;
  return true;
}

bool Expect(std::string_view text, size_t& pos, char c) {
  if (pos >= text.size() || text[pos] != c) return false;
  ++pos;
  return true;
}

// Accepts an absent suffix, "Z" or a signed hh:mm, and requires the text to end there, which is
// what rejects trailing characters. The offset is checked for form and range but not handed back.
bool ReadOffset(std::string_view text, size_t& pos) {
  if (pos == text.size()) return true;
  if (text[pos] == 'Z') return ++pos == text.size();
  if (text[pos] != '+' && text[pos] != '-') return false;
  ++pos;
  int hours = 0, minutes = 0;
  if (!ReadDigits(text, pos, 2, hours) || !Expect(text, pos, ':') || !ReadDigits(text, pos, 2, minutes)) return false;
  return pos == text.size() && hours <= 14 && minutes < 60;
}

}  // namespace

LocalDateTime LocalDateTime::FromTm(const std::tm& tm) {
  // std::tm counts years from 1900 and months from 0: 126 and 11 become 2026 and 12.
  return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
}

std::int64_t LocalDateTime::TotalSeconds() const {
  // The day count is 64-bit, which carries the product: a present-day date is over 60 billion
  // seconds, far beyond 32 bits.
  return DaysFromCivil(year, month, day) * 86400 + hour * 3600 + minute * 60 + second;
}

std::string LocalDateTime::ToIso() const {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d", year, month, day, hour, minute, second);
  return buf;
}

std::string LocalDateTime::ToInvariantGeneral() const {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%02d/%02d/%04d %02d:%02d:%02d", month, day, year, hour, minute, second);
  return buf;
}

std::optional<LocalDateTime> LocalDateTime::ParseIso(std::string_view text) {
  LocalDateTime v;
  size_t pos = 0;
  bool ok = ReadDigits(text, pos, 4, v.year) && Expect(text, pos, '-') && ReadDigits(text, pos, 2, v.month) &&
            Expect(text, pos, '-') && ReadDigits(text, pos, 2, v.day) && Expect(text, pos, 'T') &&
            ReadDigits(text, pos, 2, v.hour) && Expect(text, pos, ':') && ReadDigits(text, pos, 2, v.minute) &&
            Expect(text, pos, ':') && ReadDigits(text, pos, 2, v.second);
  if (!ok) return std::nullopt;
  if (pos < text.size() && text[pos] == '.') {
    // Remembers where the fraction starts, so a point with no digit after it is refused. The
    // digits are skipped without rounding: "12:00:00.999" reads as 12:00:00.
    size_t digits = ++pos;
    while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') ++pos;
    if (pos == digits) return std::nullopt;
  }
  if (!ReadOffset(text, pos)) return std::nullopt;
  // The month range is tested before DaysInMonth is called, because || stops at the first true
  // test. 2023-02-29 fails here, 2024-02-29 passes.
  if (v.year < 1 || v.month < 1 || v.month > 12 || v.day < 1 || v.day > DaysInMonth(v.year, v.month) || v.hour > 23 ||
      v.minute > 59 || v.second > 59) {
    return std::nullopt;
  }
  return v;
}

void to_json(Kova::Json& json, const LocalDateTime& value) { json = value.ToIso(); }

void from_json(const Kova::Json& json, LocalDateTime& value) {
  auto parsed = LocalDateTime::ParseIso(json.get_ref<const std::string&>());
  if (!parsed) throw Kova::Json::type_error::create(302, "not an ISO 8601 date: " + json.dump(), &json);
  // Assigned after the parse has succeeded, so a refused text leaves the caller's value unchanged.
  value = *parsed;
}
