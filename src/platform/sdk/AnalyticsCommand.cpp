/*
 * Lists the local analytics store as text, oldest of the chosen records first. The command
 * resolves the folder, treats a store that isn't there as an empty listing with exit code 0, and
 * turns a failed read into exit code 1.
 */
#include "platform/sdk/AnalyticsCommand.h"

#include <chrono>
#include <ctime>
#include <filesystem>
#include <system_error>

#include "platform/sdk/LocalAnalytics.h"
#include "platform/storage/DataFolder.h"

namespace engine::sdk {
namespace {

// "2026-12-22 19:35:00.123Z": UTC, so listings compare across machines.
std::string Stamp(std::int64_t timeMs) {
  std::time_t seconds = static_cast<std::time_t>(timeMs / 1000);
  std::tm tm{};
  gmtime_r(&seconds, &tm);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &tm);
  char millis[8];
  // The remainder fills the three digits after the seconds: 1500 ms gives second 1 and ".500Z", so
  // the line starts "1970-01-01 00:00:01.500Z".
  std::snprintf(millis, sizeof millis, ".%03dZ", static_cast<int>(timeMs % 1000));
  return std::string(text) + millis;
}

}  // namespace

int RunAnalyticsCommand(const std::string& dataDir, int last, std::ostream& out, std::ostream& err) {
  std::filesystem::path folder = dataDir.empty() ? DataFolder::DefaultPath() : std::filesystem::path(dataDir);
  std::filesystem::path store = folder / std::string(LocalAnalytics::kFileName);
  std::error_code ec;
  if (!std::filesystem::exists(store, ec)) {
    out << "No analytics recorded in " << folder.string() << "\n";
    return 0;
  }
  std::string error;
  auto records = LocalAnalytics::ReadLast(store, last, error);
  if (!records) {
    err << "pinafore analytics: cannot read " << store.string() << ": " << error << "\n";
    return 1;
  }
  for (const auto& r : *records) {
    out << Stamp(r.timeMs) << " " << r.kind << " " << r.name;
    if (r.kind == "user_property") {
      out << " = " << r.detail;
    } else if (r.detail != "{}") {
      // An event without parameters carries "{}", which is left out so that the line ends at its
      // name.
      out << " " << r.detail;
    }
    out << "\n";
  }
  return 0;
}

}  // namespace engine::sdk
