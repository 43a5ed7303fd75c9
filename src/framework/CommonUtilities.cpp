/*
 * The name is resolved inside the data folder before any directory is created, so a refused name
 * creates nothing.
 */
#include "framework/CommonUtilities.h"

#include <system_error>

#include "platform/core/Log.h"
#include "platform/storage/DataFolder.h"

namespace Kova {

std::filesystem::path CommonUtilities::GetDataSavePath(const std::filesystem::path& baseFolderName) {
  auto path = engine::DataFolder::Main().Resolve(baseFolderName.generic_string());
  if (!path) {
    engine::Log::Error("CommonUtilities: refusing the folder name \"" + baseFolderName.string() + "\"");
    return {};
  }
  std::error_code ec;
  std::filesystem::create_directories(*path, ec);
  // create_directories also returns false for a folder that already exists, so only ec tells a
  // real failure.
  if (ec) {
    engine::Log::Error("CommonUtilities: cannot create " + path->string() + ": " + ec.message());
    return {};
  }
  return *path;
}

}  // namespace Kova
