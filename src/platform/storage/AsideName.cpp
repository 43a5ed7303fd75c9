/*
 * Joins a UTC stamp and, on a clash, a counter to the given name, leaving it to the caller's test
 * to say what is occupied.
 */
#include "platform/storage/AsideName.h"

#include <chrono>
#include <ctime>
#include <system_error>

#include "platform/core/Engine.h"
#include "platform/core/Time.h"

namespace engine {
namespace {

std::string UtcStamp() {
  auto now = Engine::HasCurrent() ? Time::Now() : std::chrono::system_clock::now();
  std::time_t t = std::chrono::system_clock::to_time_t(now);
  std::tm tm{};
  gmtime_r(&t, &tm);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &tm);
  return buf;
}

}  // namespace

std::string AsideName(std::string_view name, const std::function<bool(const std::string&)>& taken) {
  const std::string base = std::string(name) + ".corrupt-" + UtcStamp();
  std::string candidate = base;
  // Two copies of "prefs" in one second get the plain stamped name and then the same with "-2".
  // The loop ends only when `taken` answers false.
  for (int n = 2; taken(candidate); ++n) candidate = base + "-" + std::to_string(n);
  return candidate;
}

std::filesystem::path AsidePath(const std::filesystem::path& file) {
  return AsideName(file.string(), [](const std::string& candidate) {
    std::error_code ec;
    // A leftover "-wal" file also blocks the name, so it cannot be paired with the new copy.
    return std::filesystem::exists(candidate, ec) || std::filesystem::exists(candidate + "-wal", ec);
  });
}

}  // namespace engine
