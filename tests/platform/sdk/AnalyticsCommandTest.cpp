// `pinafore analytics` over a store the local analytics wrote.
#include "platform/sdk/AnalyticsCommand.h"

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <fstream>
#include <sstream>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/ScratchDir.h"
#include "platform/sdk/LocalAnalytics.h"
#include "support/TestEngine.h"

using engine::sdk::LocalAnalytics;
using engine::sdk::AnalyticsListing;
using engine::sdk::ParseUtcTime;
using engine::sdk::RunAnalyticsCommand;

namespace {

// Runs the analytics listing in process against stores in a scratch directory and checks its exit
// code, its output and its error text. Listing builds the request, List runs it as plain text, and
// JsonLines turns JSON output back into objects to compare by field. Stores come from
// LocalAnalytics, each instance gone before the command reads its file, or are planted by hand as
// plain text or as an older table. The test engine's calendar sets the record times, so whole
// output lines can be compared.
AnalyticsListing Listing(const ScratchDir& scratch, bool jsonl, int last = 0,
                         std::optional<std::int64_t> sinceMs = std::nullopt) {
  AnalyticsListing listing;
  listing.dataDir = scratch.path().string();
  // Zero sets no limit: the first test gets its three records back with it. An empty sinceMs
  // likewise sets no earliest time.
  listing.last = last;
  listing.sinceMs = sinceMs;
  listing.jsonl = jsonl;
  return listing;
}

int List(const ScratchDir& scratch, int last, std::ostream& out, std::ostream& err) {
  return RunAnalyticsCommand(Listing(scratch, false, last), out, err);
}

std::vector<nlohmann::json> JsonLines(const std::string& text) {
  std::vector<nlohmann::json> lines;
  std::istringstream in(text);
  // A line that is not complete JSON, even a blank one, makes parse throw, so stray output fails
  // the calling test.
  for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
  return lines;
}

}  // namespace

TEST(AnalyticsCommandTest, ListsWhatARunWroteNewestLast) {
  ScratchDir scratch;
  testing_support::TestEngine test;
  std::ostringstream out, err;
  // No store has been written yet. That is a normal answer: exit code 0 and a message on out, with
  // err still empty at the end of the test.
  EXPECT_EQ(List(scratch, 0, out, err), 0);
  EXPECT_EQ(out.str(), "No analytics recorded in " + scratch.path().string() + "\n");

  {
    LocalAnalytics analytics(scratch / std::string(LocalAnalytics::kFileName));
    analytics.LogEvent("checkpoint_00_01", {});
    // Moving the calendar by 1500 ms gives the next two records 00:00:01.500. They share one time,
    // so the listing must also keep the order in which they were written.
    test.calendar().Set(test.calendar().Now() + std::chrono::milliseconds(1500));
    analytics.LogEvent("unlock_item", {{"item_name", std::string("Hair_00003")}});
    analytics.SetUserProperty("count_random", "2");
  }  // the game closes: the store is written

  // The stream keeps everything written to it, so it is emptied before each run whose whole text
  // is compared.
  out.str("");
  EXPECT_EQ(List(scratch, 0, out, err), 0);
  EXPECT_EQ(out.str(),
            "2024-10-04 00:00:00.000Z event checkpoint_00_01\n"
            "2024-10-04 00:00:01.500Z event unlock_item {\"item_name\":\"Hair_00003\"}\n"
            "2024-10-04 00:00:01.500Z user_property count_random = 2\n");
  out.str("");
  // A limit of 1 keeps the newest record, not the first one in the store.
  EXPECT_EQ(List(scratch, 1, out, err), 0);
  EXPECT_EQ(out.str(), "2024-10-04 00:00:01.500Z user_property count_random = 2\n");
  EXPECT_TRUE(err.str().empty());
}

TEST(AnalyticsCommandTest, ReportsAStoreItCannotRead) {
  ScratchDir scratch;
  // The temporary stream closes at the end of the statement, so the text is on disk before the
  // command opens it. The name must be the one the command looks for, or the run would count as an
  // empty directory and return 0.
  std::ofstream(scratch / "analytics.sqlite") << "not a database at all, just text";
  std::ostringstream out, err;
  EXPECT_EQ(List(scratch, 0, out, err), 1);
  EXPECT_NE(err.str().find("analytics.sqlite"), std::string::npos);
}

// What a warehouse import needs: one parseable object per event, its UTC time, typed
// parameters, the user properties of that moment in that session, and the session.
TEST(AnalyticsCommandTest, JsonLinesCarryTypesPropertiesAndSessions) {
  ScratchDir scratch;
  testing_support::TestEngine test;
  const auto store = scratch / std::string(LocalAnalytics::kFileName);
  {
    LocalAnalytics first(store);
    // Set before the event, so the event must carry it as the property's value at that moment.
    first.SetUserProperty("count_random", "1");
    // One parameter of each type, so that string, int and double all have to survive the store.
    first.LogEvent("random_dress", {{"item_name", std::string("Hair_00003")},
                                    {"value", std::int64_t{3}},
                                    {"ratio", 0.5}});
  }
  // Two hours separate the runs, which leaves room for the 01:00 limit used further down.
  test.calendar().Set(test.calendar().Now() + std::chrono::hours(2));
  {
    LocalAnalytics second(store);
    // Logged before this run sets any property: a value left over from the first run would show up
    // here.
    second.LogEvent("home_ui", {});
    second.SetUserProperty("count_random", "2");
    second.LogEvent("random_dress", {{"ratio", 2.0}});
  }
  std::ostringstream out, err;
  ASSERT_EQ(RunAnalyticsCommand(Listing(scratch, true), out, err), 0);
  const auto lines = JsonLines(out.str());
  // Five records were written, three events and two property changes. Only the events become
  // lines; the changes appear inside user_properties.
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0]["name"], "random_dress");
  EXPECT_EQ(lines[0]["time"], "2024-10-04T00:00:00.000Z");
  EXPECT_EQ(lines[0]["parameters"], nlohmann::json::parse(R"([
      {"key": "item_name", "type": "string", "value": "Hair_00003"},
      {"key": "value", "type": "int", "value": 3},
      {"key": "ratio", "type": "double", "value": 0.5}])"));
  EXPECT_EQ(lines[0]["user_properties"], nlohmann::json::parse(R"({"count_random": "1"})"));
  // A new run starts a new session with no properties set yet; a whole real number stays real.
  EXPECT_EQ(lines[1]["time"], "2024-10-04T02:00:00.000Z");
  EXPECT_TRUE(lines[1]["user_properties"].empty());
  EXPECT_EQ(lines[2]["user_properties"]["count_random"], "2");
  EXPECT_EQ(lines[2]["parameters"][0]["type"], "double");
  // A null first id would also differ from the second run's id, so the type is checked before the
  // comparison.
  ASSERT_TRUE(lines[0]["session_id"].is_string());
  EXPECT_NE(lines[0]["session_id"], lines[1]["session_id"]);
  EXPECT_EQ(lines[1]["session_id"], lines[2]["session_id"]);

  out.str("");
  // 01:00 falls between the runs at 00:00 and 02:00, so the first run's event drops out and both
  // events of the second stay.
  ASSERT_EQ(RunAnalyticsCommand(Listing(scratch, true, 0, ParseUtcTime("2024-10-04T01:00:00Z")), out, err), 0);
  const auto since = JsonLines(out.str());
  ASSERT_EQ(since.size(), 2u);
  EXPECT_EQ(since[0]["name"], "home_ui");
  EXPECT_TRUE(err.str().empty());
}

// A store written before sessions were recorded still lists, and gains sessions from now on.
TEST(AnalyticsCommandTest, AStoreWithoutSessionsListsAndGainsThem) {
  ScratchDir scratch;
  testing_support::TestEngine test;
  const auto store = scratch / std::string(LocalAnalytics::kFileName);
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(store.c_str(), &db), SQLITE_OK);
  // The table is made with plain SQL because it must lack a session column. Its one event has time
  // 0.
  ASSERT_EQ(sqlite3_exec(db,
                         "CREATE TABLE records (id INTEGER PRIMARY KEY AUTOINCREMENT, time_ms INTEGER NOT NULL,"
                         " kind TEXT NOT NULL, name TEXT NOT NULL, detail TEXT NOT NULL);"
                         "INSERT INTO records (time_ms, kind, name, detail) VALUES (0, 'event', 'old', '{}');",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  sqlite3_close(db);
  std::ostringstream out, err;
  ASSERT_EQ(RunAnalyticsCommand(Listing(scratch, true), out, err), 0);
  // The key is present with a null value, so a reader finds the same fields in old and new lines.
  EXPECT_TRUE(JsonLines(out.str()).at(0)["session_id"].is_null());

  { LocalAnalytics(store).LogEvent("new", {}); }
  out.str("");
  ASSERT_EQ(RunAnalyticsCommand(Listing(scratch, true), out, err), 0);
  const auto lines = JsonLines(out.str());
  ASSERT_EQ(lines.size(), 2u);
  // Writing to the old store adds sessions without inventing one for the row already there.
  EXPECT_TRUE(lines[0]["session_id"].is_null());
  EXPECT_TRUE(lines[1]["session_id"].is_string());
  EXPECT_TRUE(err.str().empty());
}

TEST(AnalyticsCommandTest, SinceTakesUtcTimesAndRefusesOthers) {
  struct Case {
    const char* text;
    std::optional<std::int64_t> ms;
  };
  // Parts left out count as zero, T or a space may separate date and time, and the Z is optional.
  // One day is 24 × 60 × 60 × 1000 = 86,400,000 ms, and the fraction is decimal: .5 is 500 ms, not
  // 5. An empty ms means the text must be refused.
  const Case cases[] = {
      {"1970-01-02", 86'400'000},
      {"1970-01-01T00:01", 60'000},
      {"1970-01-01 00:00:02Z", 2'000},
      {"1970-01-01T00:00:02.5Z", 2'500},
      {"1970-01-01T00:00:02.250", 2'250},
      {"yesterday", std::nullopt},
      {"1970-13-01", std::nullopt},
      {"1970-01-01T25:00", std::nullopt},
      {"1970-01-01T00:00:02.", std::nullopt},
      {"1970-01-01x00:00", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(ParseUtcTime(c.text), c.ms) << c.text;
}
