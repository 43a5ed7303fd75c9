// The shipped content folder ("assets/", chosen with --assets) and lookup of assets in it
// by name. Used by the settings assets, the catalogues and the asset loader.
// Rule: names are relative to the folder; anything that would leave it is refused.
//
//   engine::Resources::SetFolder(assetsOption);           // at start-up, before any load
//   auto text = engine::Resources::LoadText("ItemDb");    // assets/data/ItemDb.json
//   auto png = engine::Resources::PathOf("sprites/items/pet_01.png");
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Resources {
 public:
  /// The content folder; PINAFORE_DEFAULT_ASSETS (the one built with the binary) by default.
  static const std::filesystem::path& Folder();
  static void SetFolder(std::filesystem::path folder);

  /// The file `relative` names inside the folder, when it exists. Empty, absolute and
  /// climbing ("..") names give nothing.
  static std::optional<std::filesystem::path> PathOf(std::string_view relative);
  /// The same inside another content folder (the content validator checks a folder it is given).
  static std::optional<std::filesystem::path> PathIn(const std::filesystem::path& folder, std::string_view relative);

  /// The text asset `name`: "data/<name>.json", else "data/<name>.txt". Nothing when missing.
  static std::optional<std::string> LoadText(std::string_view name);
  /// Where LoadText found (or would look first for) `name`; for messages and the validator.
  static std::filesystem::path TextPath(std::string_view name);
};

}  // namespace engine
