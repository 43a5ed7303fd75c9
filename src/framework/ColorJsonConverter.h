// The JSON form of a colour: "#RRGGBBAA" in upper-case hexadecimal. Used for the tint of
// every doll slot in the save data. Include this header wherever a record holding an
// engine::Color is converted to or from JSON.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "framework/JsonSafety.h"
#include "platform/core/Color.h"

namespace Kova {

class ColorJsonConverter {
 public:
  /// "#" and eight upper-case hex digits; each channel clamped to 0..1 and rounded to 0..255.
  static std::string Write(engine::Color color);
  /// Reads "#RRGGBBAA", "#RRGGBB" (opaque), "#RGBA" or "#RGB"; nothing for any other text.
  static std::optional<engine::Color> Parse(std::string_view text);
  /// The converter's reading: an unreadable colour text becomes white (no tint) with a
  /// warning, so one damaged tint does not cost the player the whole saved doll.
  static engine::Color Read(std::string_view text);
};

}  // namespace Kova

namespace nlohmann {

template <>
struct adl_serializer<engine::Color> {
  template <class BasicJson>
  static void to_json(BasicJson& json, const engine::Color& color) {
    json = Kova::ColorJsonConverter::Write(color);
  }
  template <class BasicJson>
  static void from_json(const BasicJson& json, engine::Color& color) {
    color = Kova::ColorJsonConverter::Read(json.template get<std::string>());
  }
};

}  // namespace nlohmann
