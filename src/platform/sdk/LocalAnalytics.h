// The desktop stand-in of the analytics service: every event and user property is appended,
// with its calendar time, to a SQLite store in the data folder ("analytics.sqlite"), which
// `pinafore analytics` lists. Each record carries the id of the session (one run of the game)
// that wrote it. A writer thread takes whatever has queued up and writes it in one
// transaction, so a frame only pays for appending to a list.
// Rule: calls come from the main thread; the destructor writes what is still queued.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/sdk/Analytics.h"

namespace engine::sdk {

/// One stored line of the analytics store.
struct AnalyticsRecord {
  std::int64_t timeMs = 0;  // calendar time, milliseconds since 1970 (UTC)
  std::string kind;         // "event" or "user_property"
  std::string name;
  std::string detail;       // an event's parameters as a JSON object, a property's value
  std::string session;      // the run that wrote it; empty in stores older than sessions
};

class LocalAnalytics : public Analytics {
 public:
  static constexpr std::string_view kFileName = "analytics.sqlite";

  explicit LocalAnalytics(std::filesystem::path path);
  ~LocalAnalytics() override;
  LocalAnalytics(const LocalAnalytics&) = delete;
  LocalAnalytics& operator=(const LocalAnalytics&) = delete;

  void LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) override;
  void SetUserProperty(std::string_view name, std::string_view value) override;

  /// Blocks until everything queued so far has been written (or dropped by a broken store).
  void Flush();

  /// The last `last` records of the store at `path`, oldest first (all when `last` <= 0).
  /// Nothing, with `error` set, when the store cannot be read.
  static std::optional<std::vector<AnalyticsRecord>> ReadLast(const std::filesystem::path& path, int last,
                                                             std::string& error);

 private:
  void Enqueue(AnalyticsRecord record);
  void WriterLoop();

  std::filesystem::path path_;
  const std::string session_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::vector<AnalyticsRecord> queue_;
  std::uint64_t queued_ = 0;
  std::uint64_t written_ = 0;
  bool stop_ = false;
  std::thread writer_;
};

/// The service switched off (analytics.enabled false): everything is dropped.
class DisabledAnalytics : public Analytics {
 public:
  void LogEvent(std::string_view, const std::vector<AnalyticsParameter>&) override {}
  void SetUserProperty(std::string_view, std::string_view) override {}
};

}  // namespace engine::sdk
