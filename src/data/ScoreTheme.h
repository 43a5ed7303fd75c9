// How well a dress item fits each show theme: five scores 0..60. Held by every DressData;
// read by the show vote and the recommended marks. Look-up by theme name is exact.
#pragma once

#include <cstdint>
#include <string_view>

#include "framework/JsonSafety.h"

struct ScoreTheme {
  std::int32_t school = 0;
  std::int32_t beach = 0;
  std::int32_t camping = 0;
  std::int32_t concert = 0;
  std::int32_t party = 0;

  static constexpr std::int32_t kMaxScore = 60;

  /// "School", "Beach", "Camping", "Concert", "Party"; any other id (also "party") gives 0.
  std::int32_t ScoreFor(std::string_view themeNameId) const;
};

void to_json(Kova::Json& json, const ScoreTheme& score);
void from_json(const Kova::Json& json, ScoreTheme& score);
