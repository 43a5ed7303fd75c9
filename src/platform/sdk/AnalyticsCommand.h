// `pinafore analytics [--data-dir DIR] [--last N] [--since TIME] [--format text|jsonl]`: lists
// what the local analytics store of a data folder holds, oldest first. "text" is one line per
// event or user property for a person; "jsonl" is one JSON object per event (name, UTC time,
// typed parameters, the user properties set by then, session id), which analytics warehouses
// import as it is. Sits next to LocalAnalytics, the store it reads; used by main.cpp only.
#pragma once

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

namespace engine::sdk {

struct AnalyticsListing {
  std::string dataDir;                 // the default data folder when empty
  int last = 0;                        // only the newest N lines (events, in jsonl); all when <= 0
  std::optional<std::int64_t> sinceMs; // only records at or after this time (ms since 1970, UTC)
  bool jsonl = false;
};

/// Reads "2026-12-22", "2026-12-22T19:35", "2026-12-22T19:35:00" or "…:00.123", with a
/// space or "T" before the time and an optional "Z": always UTC. Nothing when malformed.
std::optional<std::int64_t> ParseUtcTime(std::string_view text);

/// Prints the listing. Returns the process exit code: 0 listed (also when nothing is
/// recorded yet), 1 the store cannot be read (the reason goes to `err`).
int RunAnalyticsCommand(const AnalyticsListing& listing, std::ostream& out, std::ostream& err);

}  // namespace engine::sdk
