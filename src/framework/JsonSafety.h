// Parsing JSON that comes from outside the program (shipped content, saved data, files a
// player can edit) without letting a hostile text take the process down.
// Used by the settings, catalogue and save-data loaders; anything parsed from a file or the
// preferences store goes through ParseJsonLimited, never straight through Json::parse.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace Kova {

/// The game's JSON value: objects keep their keys in file (insertion) order, which the
/// catalogues rely on and which keeps written records in declaration order.
using Json = nlohmann::ordered_json;

/// Deep enough for every record the game writes (a home item holding a doll is depth 4).
inline constexpr int kDefaultMaxJsonDepth = 64;

struct JsonParseResult {
  std::optional<Json> value;
  /// Empty on success; otherwise the parser's message with line and column.
  std::string error;

  explicit operator bool() const { return value.has_value(); }
};

/// Parses `text`, refusing values nested deeper than `maxDepth` arrays/objects. The library
/// copies and writes deep values recursively, so an unchecked deep text could overflow the
/// stack long after parsing; refusing it here keeps every later step safe.
JsonParseResult ParseJsonLimited(std::string_view text, int maxDepth = kDefaultMaxJsonDepth);

}  // namespace Kova
