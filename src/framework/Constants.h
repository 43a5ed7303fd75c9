// Fixed names shared by the catalogue tools: where catalogue exports go inside the
// persistent data folder and the catalogues' folder names.
#pragma once

#include <filesystem>
#include <string_view>

namespace Kova {

struct Constants {
  /// "_Kova/Resources", with the platform's separator.
  static std::filesystem::path BaseResourcePath() { return std::filesystem::path("_Kova") / "Resources"; }
  static constexpr std::string_view DressDbFolderName = "DressDb";
  static constexpr std::string_view ItemDbFolderName = "ItemDb";
};

}  // namespace Kova
