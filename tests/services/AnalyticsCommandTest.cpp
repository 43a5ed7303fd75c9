// `pinafore analytics` over the store that a run of the game's analytics wrote.
#include "services/analytics/AnalyticsCommand.h"

#include <fstream>
#include <sstream>

#include "ServicesFixture.h"
#include "services/analytics/GAManager.h"

using Kova::Firebase::Analytics::GAManager;
using Kova::Firebase::Analytics::RunAnalyticsCommand;

// Plays a short session with analytics on, closes it and reads the store back through the command,
// comparing the printed text exactly. The steps depend on their order: the command is tried on an
// empty folder first, and the records can be read after ResetAll has closed the service.
TEST_F(ServicesFixture, AnalyticsCommandListsWhatARunWroteNewestLast) {
  std::ostringstream out, err;
  // A folder with no store is a normal case: a message on the output and exit code 0, not an
  // error.
  EXPECT_EQ(RunAnalyticsCommand(scratch.path().string(), 0, out, err), 0);
  EXPECT_EQ(out.str(), "No analytics recorded in " + scratch.path().string() + "\n");

  Kova::Firebase::FirebaseManager::IsInitialized = true;
  GAManager::Checkpoint(0, 1);  // through the local stand-in built from the services file
  // Moves the clock by 1.5 s, so the checkpoint and the two later records get different time
  // stamps.
  test.calendar().Set(test.calendar().Now() + std::chrono::milliseconds(1500));
  GAManager::LogEvent("unlock_item", {{"item_name", std::string("Hair_00003")}});
  GAManager::SetUserProperty("count_random", 2);
  engine::sdk::ResetAll();  // the game closes: the store is written

  out.str("");
  EXPECT_EQ(RunAnalyticsCommand(scratch.path().string(), 0, out, err), 0);
  // The last two records share a time stamp and still come out in the order they were written.
  EXPECT_EQ(out.str(),
            "2024-10-04 00:00:00.000Z event checkpoint_00_01\n"
            "2024-10-04 00:00:01.500Z event unlock_item {\"item_name\":\"Hair_00003\"}\n"
            "2024-10-04 00:00:01.500Z user_property count_random = 2\n");
  out.str("");
  // A limit of 1 keeps the newest record, whereas the 0 used above lists them all.
  EXPECT_EQ(RunAnalyticsCommand(scratch.path().string(), 1, out, err), 0);
  EXPECT_EQ(out.str(), "2024-10-04 00:00:01.500Z user_property count_random = 2\n");
  EXPECT_TRUE(err.str().empty());
}

TEST_F(ServicesFixture, AnalyticsCommandReportsAStoreItCannotRead) {
  // The file exists but has no SQLite header, so this is the failing case, unlike a missing store:
  // exit code 1 and a message that names the file.
  std::ofstream(scratch / "analytics.sqlite") << "not a database at all, just text";
  std::ostringstream out, err;
  EXPECT_EQ(RunAnalyticsCommand(scratch.path().string(), 0, out, err), 1);
  EXPECT_NE(err.str().find("analytics.sqlite"), std::string::npos);
}

TEST_F(ServicesFixture, SwitchedOffAnalyticsWritesNothing) {
  // The configuration is replaced before the first event is logged, so the service is never set up
  // with analytics on.
  engine::ServicesConfig::SetMain(engine::ServicesConfig::Parse(R"({"analytics": {"enabled": false}})", "s.json"));
  Kova::Firebase::FirebaseManager::IsInitialized = true;
  GAManager::LogEvent("share_open");
  // This step wrote the store in the first test, so a missing file afterwards means that nothing
  // was recorded.
  engine::sdk::ResetAll();
  EXPECT_FALSE(std::filesystem::exists(scratch / "analytics.sqlite"));
}
