/*
 * Turns asset names into paths under one process-wide content folder and reads text assets whole.
 * Each lookup checks the name before joining it to the folder, then requires a regular file there.
 */
#include "platform/storage/Resources.h"

#include <fstream>
#include <sstream>
#include <system_error>

namespace engine {
namespace {

std::filesystem::path& Chosen() {
  static std::filesystem::path folder = PINAFORE_DEFAULT_ASSETS;
  return folder;
}

// Judges the name alone, so even "a/../b" is refused, although it would end up inside.
bool StaysInside(const std::filesystem::path& relative) {
  if (relative.empty() || relative.is_absolute() || relative.has_root_name()) return false;
  for (const auto& part : relative) {
    if (part == "..") return false;
  }
  return true;
}

std::optional<std::string> ReadWhole(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  // An empty file sets only the output stream's fail bit, so it yields an empty string, not
  // nothing.
  if (in.bad()) return std::nullopt;
  return std::move(text).str();
}

}  // namespace

const std::filesystem::path& Resources::Folder() { return Chosen(); }

void Resources::SetFolder(std::filesystem::path folder) { Chosen() = std::move(folder); }

std::optional<std::filesystem::path> Resources::PathOf(std::string_view relative) { return PathIn(Folder(), relative); }

std::optional<std::filesystem::path> Resources::PathIn(const std::filesystem::path& folder, std::string_view relative) {
  std::filesystem::path path(relative);
  if (!StaysInside(path)) return std::nullopt;
  // Joined only after the check, because an absolute right-hand side would replace the folder.
  path = folder / path;
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) return std::nullopt;
  return path;
}

std::optional<std::string> Resources::LoadText(std::string_view name) {
  const std::string base = "data/" + std::string(name);
  for (const char* extension : {".json", ".txt"}) {
    if (auto path = PathOf(base + extension)) return ReadWhole(*path);
  }
  return std::nullopt;
}

std::filesystem::path Resources::TextPath(std::string_view name) {
  const std::string base = "data/" + std::string(name);
  // Same order as LoadText: ".txt" only when ".json" is absent.
  if (!PathOf(base + ".json") && PathOf(base + ".txt")) return Folder() / (base + ".txt");
  return Folder() / (base + ".json");
}

}  // namespace engine
