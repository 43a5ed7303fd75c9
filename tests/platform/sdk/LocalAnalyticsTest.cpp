/*
 * Writes events and user properties to a SQLite file through the local analytics and reads them
 * back with the static ReadLast. Records are queued and written by a background thread, so a test
 * must call Flush or destroy the object before it looks at the file. The cases cover appending
 * after a restart, replacing a file that is not a database, and a write that runs out of space.
 * Times come from the test calendar, which makes them exact.
 */
#include "platform/sdk/LocalAnalytics.h"

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <fstream>

#include "platform/ScratchDir.h"
#include "platform/core/Log.h"
#include "support/TestEngine.h"

using engine::sdk::AnalyticsRecord;
using engine::sdk::LocalAnalytics;

TEST(LocalAnalyticsTest, RecordsSurviveARestartAndReadNewestLast) {
  ScratchDir dir;
  testing_support::TestEngine test;
  const auto path = dir / "analytics.sqlite";
  const auto start =
      std::chrono::duration_cast<std::chrono::milliseconds>(test.calendar().Now().time_since_epoch()).count();
  {
    LocalAnalytics analytics(path);
    analytics.LogEvent("checkpoint_00_01", {});
    test.calendar().Advance(std::chrono::seconds(1));
    analytics.LogEvent("ad_impression", {{"ad_platform", std::string("AppLovin")},
                                         {"value", 0.25},
                                         {"error_code", std::int64_t{3}}});
    analytics.SetUserProperty("count_random", "2");
  }  // the destructor writes what is still queued
  LocalAnalytics reopened(path);
  // The reopened store appends after the three earlier records. It is still alive when the file is
  // read, so Flush has to push this event out.
  reopened.LogEvent("share_open", {});
  reopened.Flush();

  std::string error;
  auto all = LocalAnalytics::ReadLast(path, 0, error);
  ASSERT_TRUE(all) << error;
  ASSERT_EQ(all->size(), 4u);
  EXPECT_EQ((*all)[0].name, "checkpoint_00_01");
  // An event without parameters is stored as an empty JSON object, not as empty text. Parameters
  // keep their order and number types, as the next event shows.
  EXPECT_EQ((*all)[0].detail, "{}");
  EXPECT_EQ((*all)[0].timeMs, start);
  EXPECT_EQ((*all)[1].detail, R"({"ad_platform":"AppLovin","value":0.25,"error_code":3})");
  EXPECT_EQ((*all)[1].timeMs, start + 1000);
  EXPECT_EQ((*all)[2].kind, "user_property");
  EXPECT_EQ((*all)[2].detail, "2");
  EXPECT_EQ((*all)[3].name, "share_open");

  // The limit picks the newest records but keeps them oldest first: of four records, the third and
  // fourth are returned in that order.
  auto last2 = LocalAnalytics::ReadLast(path, 2, error);
  ASSERT_TRUE(last2);
  ASSERT_EQ(last2->size(), 2u);
  EXPECT_EQ((*last2)[0].name, "count_random");
  EXPECT_EQ((*last2)[1].name, "share_open");
}

TEST(LocalAnalyticsTest, AnUnreadableStoreIsKeptAsideAndANewOneStarts) {
  ScratchDir dir;
  testing_support::TestEngine test;
  engine::Log::SetEchoToStderr(false);
  engine::LogCapture log;
  const auto path = dir / "analytics.sqlite";
  // The file has a plausible size but no SQLite header, so it cannot be opened as a database.
  std::ofstream(path) << std::string(4096, 'x');
  {
    LocalAnalytics analytics(path);
    analytics.LogEvent("share_save", {});
    analytics.Flush();
  }
  engine::Log::SetEchoToStderr(true);
  EXPECT_TRUE(log.Contains("kept aside"));
  int aside = 0;
  for (auto& entry : std::filesystem::directory_iterator(dir.path()))
    if (entry.path().filename().string().starts_with("analytics.sqlite.corrupt-")) ++aside;
  EXPECT_EQ(aside, 1);
  std::string error;
  auto records = LocalAnalytics::ReadLast(path, 0, error);
  ASSERT_TRUE(records) << error;
  ASSERT_EQ(records->size(), 1u);
  EXPECT_EQ((*records)[0].name, "share_save");
}

TEST(LocalAnalyticsTest, AFullDiskIsReportedAsSuch) {
  ScratchDir dir;
  testing_support::TestEngine test;
  const auto path = dir / "analytics.sqlite";
  LocalAnalytics analytics(path);
  // Creates the store under normal conditions, so the limit can be set relative to its real size.
  analytics.LogEvent("first", {});
  analytics.Flush();
  // A file size limit stands in for a full disk (the writer thread shares the process limit).
  std::signal(SIGXFSZ, SIG_IGN);
  rlimit before{};
  getrlimit(RLIMIT_FSIZE, &before);
  rlimit small = before;
  // Leaves 1024 bytes of growth, far too little for the 200000-character event. With SIGXFSZ
  // ignored, the oversized write returns an error instead of killing the process.
  small.rlim_cur = std::filesystem::file_size(path) + 1024;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  engine::LogCapture log;
  analytics.LogEvent("big", {{"detail", std::string(200000, 'x')}});
  analytics.Flush();
  // The limit holds for the whole process, so it is lifted before the checks, which may need to
  // write output.
  setrlimit(RLIMIT_FSIZE, &before);
  EXPECT_TRUE(log.Contains("Analytics: cannot write to")) << testing::PrintToString(log.Texts());
  EXPECT_TRUE(log.Contains("disk")) << testing::PrintToString(log.Texts());
  // SQLite may roll back by itself when a write fails, and a further rollback then reports that no
  // transaction is active. That follow-up message must not reach the log beside the real cause.
  EXPECT_FALSE(log.Contains("no transaction is active"));
}
