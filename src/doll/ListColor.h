// The palette the colour panel offers for recolourable parts, first colour white (as drawn),
// and each colour's name ("Coral", "Mint"), the words a player who cannot tell two colours
// apart chooses by (the palette's captions with colour names on). A data asset shared by
// reference, loaded from "ListColor" by the catalogue loader (GameDataManager::colorDb).
// Rule: colours are never changed after loading; `names` follows `colors` place by place.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "framework/ColorJsonConverter.h"
#include "framework/JsonUtils.h"
#include "platform/core/Color.h"

struct ListColor {
  static constexpr const char* DataFile = "ListColor";
  std::vector<engine::Color> colors;
  std::vector<std::string> names;

  /// The name of colour `index`, empty when the list has none for it.
  std::string NameOf(std::size_t index) const { return index < names.size() ? names[index] : std::string(); }
};

inline void to_json(Kova::Json& json, const ListColor& list) {
  json = Kova::Json{{"colors", list.colors}, {"names", list.names}};
}
inline void from_json(const Kova::Json& json, ListColor& list) {
  Kova::JsonUtils::ReadField(json, "colors", list.colors);
  Kova::JsonUtils::ReadField(json, "names", list.names);
}
