// The palette the colour panel offers for recolourable parts, first colour white (as drawn).
// A data asset shared by reference, loaded from "ListColor" by the catalogue loader
// (GameDataManager::colorDb). Rule: colours are never changed after loading.
#pragma once

#include <vector>

#include "framework/ColorJsonConverter.h"
#include "framework/JsonUtils.h"
#include "platform/core/Color.h"

struct ListColor {
  static constexpr const char* DataFile = "ListColor";
  std::vector<engine::Color> colors;
};

inline void to_json(Kova::Json& json, const ListColor& list) { json = Kova::Json{{"colors", list.colors}}; }
inline void from_json(const Kova::Json& json, ListColor& list) { Kova::JsonUtils::ReadField(json, "colors", list.colors); }
