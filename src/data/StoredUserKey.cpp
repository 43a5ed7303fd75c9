#include "data/StoredUserKey.h"

#include <chrono>
#include <ctime>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/storage/DataFolder.h"

namespace stored_user_key {
namespace {

std::string UtcStamp() {
  auto now = engine::Engine::HasCurrent() ? engine::Time::Now() : std::chrono::system_clock::now();
  std::time_t t = std::chrono::system_clock::to_time_t(now);
  std::tm tm{};
  gmtime_r(&t, &tm);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &tm);
  return buf;
}

// A second unreadable text of the same key within one second must not replace the first copy.
std::string FreeAsideKey(const engine::Prefs& prefs, std::string_view key) {
  std::string base = std::string(key) + ".corrupt-" + UtcStamp();
  std::string candidate = base;
  for (int n = 2; prefs.HasKey(candidate); ++n) candidate = base + "-" + std::to_string(n);
  return candidate;
}

}  // namespace

std::string SetAside(engine::Prefs& prefs, std::string_view key, std::string_view text, std::string_view reason) {
  std::string asideKey = FreeAsideKey(prefs, key);
  prefs.SetString(asideKey, text);
  const bool stored = prefs.Save();
  const bool filed = engine::DataFolder::Main().WriteFile(asideKey + ".txt", text);
  engine::Log::Error("UserSaveData - cannot read " + std::string(key) + ": " + std::string(reason) +
                     "; the text is kept as " + asideKey + (stored ? "" : " (not stored)") +
                     (filed ? " and in the data folder" : "") + "; loading its default");
  return asideKey;
}

bool Read(engine::Prefs& prefs, std::string_view key, const Converter& convert) {
  if (!prefs.HasKey(key)) return true;
  const std::string text = prefs.GetString(key);
  Kova::JsonParseResult parsed = Kova::ParseJsonLimited(text, kMaxDepth);
  if (!parsed) {
    SetAside(prefs, key, text, parsed.error);
    return false;
  }
  try {
    convert(*parsed.value);
    return true;
  } catch (const Kova::Json::exception& e) {
    SetAside(prefs, key, text, e.what());
    return false;
  }
}

}  // namespace stored_user_key
