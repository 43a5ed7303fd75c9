/*
 * Prints the records of a data folder's analytics store as lines of text or of JSON.
 * RunAnalyticsCommand locates the store, has LocalAnalytics read it and passes the records to
 * PrintText or PrintJsonLines, while ParseUtcTime turns a written time into the milliseconds that
 * the since filter compares. Text records are filtered before printing, but the JSON path must
 * walk all the records itself, because a user property set early belongs to later events of the
 * same session.
 */
#include "platform/sdk/AnalyticsCommand.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <map>
#include <system_error>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/sdk/LocalAnalytics.h"
#include "platform/storage/DataFolder.h"

namespace engine::sdk {
namespace {

// "2026-12-22 19:35:00.123Z" for a person, "2026-12-22T19:35:00.123Z" (ISO 8601) for a warehouse.
std::string Stamp(std::int64_t timeMs, char separator) {
  // Whole seconds go through the calendar conversion and the remainder is printed as the fraction:
  // 1500 ms becomes second 1 and ".500".
  std::time_t seconds = static_cast<std::time_t>(timeMs / 1000);
  std::tm tm{};
  gmtime_r(&seconds, &tm);
  char text[48];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d%c%02d:%02d:%02d.%03dZ", tm.tm_year + 1900, tm.tm_mon + 1,
                tm.tm_mday, separator, tm.tm_hour, tm.tm_min, tm.tm_sec, static_cast<int>(timeMs % 1000));
  return text;
}

void PrintText(const std::vector<AnalyticsRecord>& records, std::ostream& out) {
  for (const auto& r : records) {
    out << Stamp(r.timeMs, ' ') << " " << r.kind << " " << r.name;
    // A property prints as "name = value"; an event prints its stored parameters, or nothing more
    // when they are an empty object.
    if (r.kind == "user_property") {
      out << " = " << r.detail;
    } else if (r.detail != "{}") {
      out << " " << r.detail;
    }
    out << "\n";
  }
}

// The stored parameters are a JSON object whose values kept their types (text, whole
// number, real number); a warehouse wants the type spelled out beside each value.
nlohmann::ordered_json TypedParameters(const std::string& detail) {
  nlohmann::ordered_json list = nlohmann::ordered_json::array();
  // Parsing with exceptions off gives a discarded value for malformed text, which is not an
  // object, so such a record still lists with no parameters.
  const auto stored = nlohmann::ordered_json::parse(detail, nullptr, false);
  if (!stored.is_object()) return list;
  for (const auto& [key, value] : stored.items()) {
    // Booleans, nulls and nested values match none of the three stored types and fall through to
    // "json".
    const char* type = value.is_string()             ? "string"
                       : value.is_number_integer()   ? "int"
                       : value.is_number_float()     ? "double"
                                                     : "json";
    list.push_back({{"key", key}, {"type", type}, {"value", value}});
  }
  return list;
}

// User properties are replayed from the first record, so an event listed after --since still
// carries the properties set before it.
void PrintJsonLines(const std::vector<AnalyticsRecord>& records, const AnalyticsListing& listing,
                    std::ostream& out) {
  std::map<std::string, std::map<std::string, std::string>> properties;  // by session
  std::vector<std::string> lines;
  for (const auto& r : records) {
    // Each session collects its own properties; records without a session share one entry.
    auto& current = properties[r.session];
    if (r.kind == "user_property") {
      current[r.name] = r.detail;
      continue;
    }
    // This test comes after the property branch, so a property older than the limit still counts
    // for the events that are listed.
    if (listing.sinceMs && r.timeMs < *listing.sinceMs) continue;
    // `current` is copied into the line here, so a property changed later does not alter events
    // already built.
    nlohmann::ordered_json line = {{"name", r.name},
                                   {"time", Stamp(r.timeMs, 'T')},
                                   {"parameters", TypedParameters(r.detail)},
                                   {"user_properties", current},
                                   {"session_id", r.session.empty() ? nlohmann::ordered_json() : nlohmann::ordered_json(r.session)}};
    // Invalid UTF-8 is replaced rather than thrown on, so one bad record cannot stop the listing.
    lines.push_back(line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
  }
  // With 10 lines and a limit of 3, printing starts at index 7.
  const std::size_t first =
      listing.last > 0 && lines.size() > static_cast<std::size_t>(listing.last) ? lines.size() - listing.last : 0;
  for (std::size_t i = first; i < lines.size(); ++i) out << lines[i] << "\n";
}

}  // namespace

std::optional<std::int64_t> ParseUtcTime(std::string_view text) {
  std::string value(text);
  if (!value.empty() && (value.back() == 'Z' || value.back() == 'z')) value.pop_back();
  std::tm tm{};
  int millis = 0, end = 0, beforeFraction = 0;
  char separator = 'T';
  // Each %n stores how far the scan got without counting as a field: "2026-12-22" gives 3 fields
  // and end 10, a time to the minute 6 and 16, seconds 7 and a fraction 8.
  const int fields = std::sscanf(value.c_str(), "%4d-%2d-%2d%n%c%2d:%2d%n:%2d%n.%3d%n", &tm.tm_year, &tm.tm_mon,
                                 &tm.tm_mday, &end, &separator, &tm.tm_hour, &tm.tm_min, &end, &tm.tm_sec,
                                 &beforeFraction, &millis, &end);
  const bool dateOnly = fields == 3, withTime = fields >= 6 && (separator == 'T' || separator == ' ');
  if (fields == 7) end = beforeFraction;
  // The scan must have used the whole text, so trailing characters or a half-written time are
  // refused.
  if ((!dateOnly && !withTime) || end != static_cast<int>(value.size())) return std::nullopt;
  if (tm.tm_mon < 1 || tm.tm_mon > 12 || tm.tm_mday < 1 || tm.tm_mday > 31 || tm.tm_hour < 0 || tm.tm_hour > 23 ||
      tm.tm_min < 0 || tm.tm_min > 59 || tm.tm_sec < 0 || tm.tm_sec > 60 || millis < 0)
    return std::nullopt;
  // ".5" is half a second: scale a short fraction up to milliseconds.
  for (int digits = fields == 8 ? end - beforeFraction - 1 : 3; digits < 3; ++digits) millis *= 10;
  // std::tm counts years from 1900 and months from 0; timegm then reads the fields as UTC whatever
  // the local zone.
  tm.tm_year -= 1900;
  tm.tm_mon -= 1;
  return static_cast<std::int64_t>(timegm(&tm)) * 1000 + millis;
}

int RunAnalyticsCommand(const AnalyticsListing& listing, std::ostream& out, std::ostream& err) {
  std::filesystem::path folder =
      listing.dataDir.empty() ? DataFolder::DefaultPath() : std::filesystem::path(listing.dataDir);
  std::filesystem::path store = folder / std::string(LocalAnalytics::kFileName);
  std::error_code ec;
  if (!std::filesystem::exists(store, ec)) {
    // Nothing to list; a warehouse import of an empty file is still an import.
    if (!listing.jsonl) out << "No analytics recorded in " << folder.string() << "\n";
    return 0;
  }
  std::string error;
  // --last counts what is listed, so with --since or in jsonl (events only) everything is read.
  const bool readAll = listing.jsonl || listing.sinceMs;
  auto records = LocalAnalytics::ReadLast(store, readAll ? 0 : listing.last, error);
  if (!records) {
    err << "pinafore analytics: cannot read " << store.string() << ": " << error << "\n";
    return 1;
  }
  if (listing.jsonl) {
    PrintJsonLines(*records, listing, out);
    return 0;
  }
  if (listing.sinceMs) {
    // Old records go before the limit is applied: if 5 remain and the limit is 2, the first 3 are
    // erased.
    std::erase_if(*records, [&](const AnalyticsRecord& r) { return r.timeMs < *listing.sinceMs; });
    if (listing.last > 0 && records->size() > static_cast<std::size_t>(listing.last))
      records->erase(records->begin(), records->end() - listing.last);
  }
  PrintText(*records, out);
  return 0;
}

}  // namespace engine::sdk
