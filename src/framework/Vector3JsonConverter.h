// The JSON form of a three-component vector: "x=y=z", each number written in the device's
// number culture (NumberCulture). Used for the home items' position, rotation and scale.
// Include this header wherever a record holding an engine::Vector3 is converted.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "framework/JsonSafety.h"
#include "platform/core/Vector.h"

namespace Kova {

class Vector3JsonConverter {
 public:
  /// Shortest text that reads back to the same floats, e.g. "1.5=0=-2" (or "1,5=0=-2").
  static std::string Write(engine::Vector3 value);
  /// Exactly three finite numbers joined by "=". Either decimal separator is accepted, so a
  /// room written before the player changed the phone's language still reads back.
  static std::optional<engine::Vector3> Parse(std::string_view text);
};

}  // namespace Kova

namespace nlohmann {

template <>
struct adl_serializer<engine::Vector3> {
  template <class BasicJson>
  static void to_json(BasicJson& json, const engine::Vector3& value) {
    json = Kova::Vector3JsonConverter::Write(value);
  }
  /// A malformed vector fails the record that holds it (the library's other_error 501).
  template <class BasicJson>
  static void from_json(const BasicJson& json, engine::Vector3& value) {
    const auto& text = json.template get_ref<const typename BasicJson::string_t&>();
    auto parsed = Kova::Vector3JsonConverter::Parse(text);
    if (!parsed) {
      throw BasicJson::other_error::create(501, "malformed vector \"" + text + "\": expected three numbers joined by '='",
                                           &json);
    }
    value = *parsed;
  }
};

}  // namespace nlohmann
