// The app's persistent data folder: the preferences store, "GameSettings.json" and the show
// pictures live here. Used by start-up (opens it), settings, screenshots and catalogue exports.
// Rule: reach files only through Resolve / ReadFile / WriteFile with a path relative to the folder.
//
//   engine::DataFolder::SetMain(engine::DataFolder::Open(dataDirOption));  // "" = the default place
//   auto& folder = engine::DataFolder::Main();
//   folder.WriteFile("GameSettings.json", json);                         // atomic replace
//   if (auto text = folder.ReadFile("GameSettings.json")) { ... }
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class DataFolder {
 public:
  /// `$XDG_DATA_HOME/pinafore` when that variable holds an absolute path, else
  /// `$HOME/.local/share/pinafore` (the account's home when HOME is unset).
  static std::filesystem::path DefaultPath();
  /// The folder at `dir` (the --data-dir option), or DefaultPath() when `dir` is empty;
  /// created with its parents when missing (a failure is logged; later writes then fail).
  static DataFolder Open(const std::filesystem::path& dir = {});

  /// The folder the game uses. Until SetMain is called it is Open() of the default place.
  static DataFolder& Main();
  static void SetMain(DataFolder folder);

  /// Absolute path of the folder.
  const std::filesystem::path& Path() const { return root_; }

  /// The full path of `relative` when it names something inside the folder: not empty, not
  /// absolute, and not climbing out with "..". Anything else gives nothing. The leading "/"
  /// of names like "/Screenshot-….png" must be dropped by the caller first.
  std::optional<std::filesystem::path> Resolve(std::string_view relative) const;

  /// Takes the folder's lock ("pinafore.lock" inside it) for the rest of the process, so one
  /// game runs per data folder. False when another process holds it; the lock goes with the
  /// process however it ends. A lock file that cannot be made (a folder that cannot be written)
  /// is logged and does not stop the game.
  bool Lock() const;

  /// Removes the half-written files a killed game left in the folder and its subfolders: the
  /// temporary files of WriteFile and of picture writes ("<name>.tmp-<pid>", "<name>.tmp-<pid>-<n>")
  /// whose process is no longer running. Called at start, once the folder is locked.
  void RemoveStaleTemporaryFiles() const;

  /// The whole file, or nothing when it is missing, unreadable or `relative` is refused.
  std::optional<std::string> ReadFile(std::string_view relative) const;
  /// Replaces the file in one step (temporary file, fsync, rename, fsync of the folder), so a
  /// crash leaves either the old or the new content. Creates missing subfolders. Logs and
  /// returns false on failure.
  bool WriteFile(std::string_view relative, std::string_view bytes) const;

 private:
  explicit DataFolder(std::filesystem::path root) : root_(std::move(root)) {}
  std::filesystem::path root_;
};

}  // namespace engine
