// A wall-clock date and time of the device's time zone, without an offset: what the daily
// login keeps as "local midnight of the last counted day". Stored as ISO 8601 text
// ("2026-12-22T00:00:00"); the minimum value "0001-01-01T00:00:00" means "never".
// Used by UserInfo and the daily reward. Differences are taken between two local values.
#pragma once

#include <compare>
#include <cstdint>
#include <ctime>
#include <optional>
#include <string>
#include <string_view>

#include "framework/JsonSafety.h"

struct LocalDateTime {
  int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0;

  friend auto operator<=>(const LocalDateTime&, const LocalDateTime&) = default;

  static constexpr LocalDateTime MinValue() { return {}; }
  /// From a broken-down local time (engine::Time::LocalNow()).
  static LocalDateTime FromTm(const std::tm& tm);
  /// The same day at 00:00:00.
  LocalDateTime Date() const { return {year, month, day, 0, 0, 0}; }

  /// Seconds since 0001-01-01T00:00:00 (proleptic Gregorian calendar).
  std::int64_t TotalSeconds() const;

  /// "yyyy-MM-ddTHH:mm:ss".
  std::string ToIso() const;
  /// The invariant culture's general date and time, "MM/dd/yyyy HH:mm:ss": how the first-session
  /// marks are stored.
  std::string ToInvariantGeneral() const;
  /// Reads "yyyy-MM-ddTHH:mm:ss" with optional fractional seconds and an optional "Z" or
  /// "+hh:mm" / "-hh:mm" suffix (dropped: the value is a local wall time). Nothing for any
  /// other text or an impossible date.
  static std::optional<LocalDateTime> ParseIso(std::string_view text);
};

void to_json(Kova::Json& json, const LocalDateTime& value);
/// A text that is not an ISO 8601 date fails the record that holds it.
void from_json(const Kova::Json& json, LocalDateTime& value);
