// Enumerations written in JSON by their value's name: one table of names in value order per
// enumeration, and the two conversions over it. Used by the catalogue and settings enums.
// Rule: an unknown name is an error (never silently the first value).
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "framework/JsonSafety.h"

namespace Kova {

template <class E, size_t N>
constexpr std::string_view EnumName(const std::array<std::string_view, N>& names, E value) {
  auto index = static_cast<size_t>(value);
  return index < N ? names[index] : std::string_view{};
}

template <class E, size_t N>
constexpr std::optional<E> EnumFromName(const std::array<std::string_view, N>& names, std::string_view name) {
  for (size_t i = 0; i < N; ++i) {
    if (names[i] == name) return static_cast<E>(i);
  }
  return std::nullopt;
}

/// Reads a JSON string into `value`; throws the library's out_of_range (403) for an unknown name.
template <class E, size_t N>
void EnumFromJson(const std::array<std::string_view, N>& names, const Json& json, E& value, std::string_view enumName) {
  const auto& text = json.get_ref<const std::string&>();
  auto parsed = EnumFromName<E>(names, text);
  if (!parsed) throw Json::out_of_range::create(403, "unknown " + std::string(enumName) + " \"" + text + "\"", &json);
  value = *parsed;
}

}  // namespace Kova
