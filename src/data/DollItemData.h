// One slot of a doll (and the chosen background): the catalogue code worn there and its
// tint. Held by DollData and UserInfo; stored as {"code": "...", "color": "#RRGGBBAA"}.
// An empty code means nothing is worn; white means no tint.
#pragma once

#include <string>

#include "framework/JsonSafety.h"
#include "platform/core/Color.h"

struct DollItemData {
  std::string code;
  engine::Color color = engine::Color::White();

  friend bool operator==(const DollItemData&, const DollItemData&) = default;
  /// Nothing worn, white.
  void Clear() { *this = DollItemData{}; }
};

void to_json(Kova::Json& json, const DollItemData& slot);
void from_json(const Kova::Json& json, DollItemData& slot);
