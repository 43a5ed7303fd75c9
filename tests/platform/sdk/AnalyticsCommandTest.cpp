// `pinafore analytics` over a store the local analytics wrote.
#include "platform/sdk/AnalyticsCommand.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "platform/ScratchDir.h"
#include "platform/sdk/LocalAnalytics.h"
#include "support/TestEngine.h"

using engine::sdk::LocalAnalytics;
using engine::sdk::RunAnalyticsCommand;

TEST(AnalyticsCommandTest, ListsWhatARunWroteNewestLast) {
  ScratchDir scratch;
  testing_support::TestEngine test;
  std::ostringstream out, err;
  // The second argument is how many records to list, and 0 sets no limit. A directory without a
  // store is a normal result: the command says so on the output and still returns 0.
  EXPECT_EQ(RunAnalyticsCommand(scratch.path().string(), 0, out, err), 0);
  EXPECT_EQ(out.str(), "No analytics recorded in " + scratch.path().string() + "\n");

  {
    LocalAnalytics analytics(scratch / std::string(LocalAnalytics::kFileName));
    analytics.LogEvent("checkpoint_00_01", {});
    // Moving the test calendar by 1.5 s gives the later records the stamp 00:00:01.500Z, so the
    // listing shows both order and milliseconds.
    test.calendar().Set(test.calendar().Now() + std::chrono::milliseconds(1500));
    analytics.LogEvent("unlock_item", {{"item_name", std::string("Hair_00003")}});
    analytics.SetUserProperty("count_random", "2");
  }  // the game closes: the store is written

  // The output stream accumulates, so it is emptied between runs. The error stream is never
  // emptied, which lets the last check cover all three runs.
  out.str("");
  EXPECT_EQ(RunAnalyticsCommand(scratch.path().string(), 0, out, err), 0);
  EXPECT_EQ(out.str(),
            "2024-10-04 00:00:00.000Z event checkpoint_00_01\n"
            "2024-10-04 00:00:01.500Z event unlock_item {\"item_name\":\"Hair_00003\"}\n"
            "2024-10-04 00:00:01.500Z user_property count_random = 2\n");
  out.str("");
  // A limit of 1 keeps the newest record, here the user property.
  EXPECT_EQ(RunAnalyticsCommand(scratch.path().string(), 1, out, err), 0);
  EXPECT_EQ(out.str(), "2024-10-04 00:00:01.500Z user_property count_random = 2\n");
  EXPECT_TRUE(err.str().empty());
}

TEST(AnalyticsCommandTest, ReportsAStoreItCannotRead) {
  ScratchDir scratch;
  // The temporary stream closes at the end of this statement, so the text is on disk before the
  // command opens the file.
  std::ofstream(scratch / "analytics.sqlite") << "not a database at all, just text";
  std::ostringstream out, err;
  EXPECT_EQ(RunAnalyticsCommand(scratch.path().string(), 0, out, err), 1);
  EXPECT_NE(err.str().find("analytics.sqlite"), std::string::npos);
}
