/*
 * Shares a photo on the desktop by copying it into the user's pictures folder. The folder is found
 * and created first, then a free name is chosen there; each failure returns early with a short
 * reason for the player, while the log also gets the paths.
 */
#include "platform/sdk/ScreenshotKit.h"

#include <system_error>

#include "platform/core/Log.h"

namespace engine::sdk {

namespace fs = std::filesystem;

ShareResult ShareFile(const fs::path& file) {
  std::optional<fs::path> dir = PicturesFolder();
  if (!dir) return {false, {}, "no pictures folder (neither XDG_PICTURES_DIR nor HOME is set)"};
  std::error_code ec;
  fs::create_directories(*dir, ec);
  if (ec) {
    Log::Warning("ScreenshotCapturer: cannot make " + dir->string() + ": " + ec.message());
    return {false, {}, "the pictures folder cannot be made (" + ec.message() + ")"};
  }
  fs::path target = FreeName(*dir, file.filename());
  // With copy_options::none an existing target is an error, so a file that appears after FreeName
  // looked is not overwritten.
  if (!fs::copy_file(file, target, fs::copy_options::none, ec) || ec) {
    Log::Warning("ScreenshotCapturer: cannot copy " + file.string() + " to " + target.string() + ": " + ec.message());
    return {false, {}, "the copy failed (" + ec.message() + ")"};
  }
  Log::Info("ScreenshotCapturer: shared " + file.filename().string() + " to " + target.string());
  return {true, target, {}};
}

}  // namespace engine::sdk
