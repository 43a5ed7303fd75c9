// Names for copies of unreadable stored data kept aside: "<name>.corrupt-<UTC time>", with
// "-2", "-3", ... when that name is taken. Used by the preferences store (its file), the
// save-data keys, the home room and the settings files in the data folder.
// Rule: every set-aside copy is named here, so no copy ever replaces an earlier one; nothing
// in the game deletes them.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

/// A name no `taken` call accepts, built from `name` and the current time (the engine's clock
/// when an engine runs, so tests get fixed names).
std::string AsideName(std::string_view name, const std::function<bool(const std::string&)>& taken);

/// AsideName for a file beside `file`: taken when that path, or its "-wal" companion, exists.
std::filesystem::path AsidePath(const std::filesystem::path& file);

}  // namespace engine
