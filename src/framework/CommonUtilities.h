// Small helpers over the persistent data folder. Used by the catalogues' export operations.
#pragma once

#include <filesystem>

namespace Kova {

class CommonUtilities {
 public:
  /// The persistent data folder joined with `baseFolderName`, created with its parents when
  /// missing. Empty (and an error logged) when the name leaves the data folder or the folder
  /// cannot be created, so callers never write somewhere unexpected.
  static std::filesystem::path GetDataSavePath(const std::filesystem::path& baseFolderName);
};

}  // namespace Kova
