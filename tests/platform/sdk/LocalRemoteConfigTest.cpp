#include "platform/sdk/LocalRemoteConfig.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <optional>
#include <thread>

#include "platform/ScratchDir.h"
#include "platform/core/Log.h"
#include "platform/net/Reachability.h"
#include "support/LocalHttpServer.h"
#include "support/TestEngine.h"

using engine::sdk::ConfigUpdate;
using engine::sdk::ConfigValue;
using engine::sdk::FetchFailureReason;
using engine::sdk::LastFetchStatus;
using engine::sdk::LocalRemoteConfig;
using engine::sdk::TaskEnd;
using engine::sdk::ValueSource;

namespace {

class LocalRemoteConfigTest : public ::testing::Test {
 protected:
  void SetUp() override { engine::Log::SetEchoToStderr(false); }
  void TearDown() override {
    engine::Reachability::SetForcedOffline(false);
    engine::Log::SetEchoToStderr(true);
  }

  // Frames without moving the clock until `done` holds; bounded, for real worker threads.
  bool RunUntil(const std::function<bool()>& done) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < deadline) {
      test.engine().RunFrame();
      if (done()) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
  }

  std::optional<TaskEnd> Fetch(LocalRemoteConfig& config, double cacheExpiration = 0) {
    std::optional<TaskEnd> end;
    config.Fetch(cacheExpiration, [&](TaskEnd e) { end = e; });
    EXPECT_FALSE(end.has_value()) << "a fetch never answers inside the call";
    EXPECT_TRUE(RunUntil([&] { return end.has_value(); }));
    return end;
  }

  bool Activate(LocalRemoteConfig& config) {
    std::optional<bool> activated;
    config.Activate([&](bool a) { activated = a; });
    EXPECT_TRUE(RunUntil([&] { return activated.has_value(); }));
    return activated.value_or(false);
  }

  std::string FileUrl(const std::string& body) {
    auto path = scratch / "config.json";
    std::ofstream(path) << body;
    return "file://" + path.string();
  }

  ScratchDir scratch;
  testing_support::TestEngine test;
  engine::LogCapture log;
};

}  // namespace

TEST(ConfigValueTest, ReadingsAreStrictAboutTheirType) {
  struct Case {
    std::string text;
    std::optional<double> asDouble;
    std::optional<std::int64_t> asLong;
    std::optional<bool> asBool;
  };
  const Case cases[] = {
      {"45", 45.0, 45, std::nullopt},
      {"-3", -3.0, -3, std::nullopt},
      {"1", 1.0, 1, true},
      {"0", 0.0, 0, false},
      {"2.5", 2.5, std::nullopt, std::nullopt},
      {"9223372036854775808", 9223372036854775808.0, std::nullopt, std::nullopt},
      {"True", std::nullopt, std::nullopt, true},
      {"off", std::nullopt, std::nullopt, false},
      {"", std::nullopt, std::nullopt, false},
      {"45abc", std::nullopt, std::nullopt, std::nullopt},
      {" 45", std::nullopt, std::nullopt, std::nullopt},
      {"nan", std::nullopt, std::nullopt, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("\"" + c.text + "\"");
    ConfigValue value{ValueSource::Remote, c.text};
    EXPECT_EQ(value.DoubleValue(), c.asDouble);
    EXPECT_EQ(value.LongValue(), c.asLong);
    EXPECT_EQ(value.BooleanValue(), c.asBool);
    EXPECT_EQ(value.ByteArrayValue(), std::vector<std::uint8_t>(c.text.begin(), c.text.end()));
  }
}

TEST_F(LocalRemoteConfigTest, FetchedValuesFromAFileWaitUntilActivated) {
  LocalRemoteConfig config({FileUrl(R"({"inter_ad_countdown": 45, "gameName": "Doll", "flag": true,
                                        "nested": {"a": [1, 2]}})"),
                            60, 0});
  config.SetDefaults({{"inter_ad_countdown", "30"}, {"rating_game_required", "5"}}, [] {});
  EXPECT_EQ(config.GetValue("inter_ad_countdown").source, ValueSource::Default);

  EXPECT_EQ(Fetch(config), TaskEnd::Completed);
  auto info = config.Info();
  EXPECT_EQ(info.lastFetchStatus, LastFetchStatus::Success);
  EXPECT_EQ(info.fetchTime, test.calendar().Now());
  EXPECT_EQ(config.GetValue("inter_ad_countdown").text, "30") << "fetched values are kept apart";

  EXPECT_TRUE(Activate(config));
  EXPECT_EQ(config.GetValue("inter_ad_countdown").source, ValueSource::Remote);
  EXPECT_EQ(config.GetValue("inter_ad_countdown").text, "45");
  EXPECT_EQ(config.GetValue("gameName").text, "Doll");
  EXPECT_EQ(config.GetValue("flag").text, "true");
  EXPECT_EQ(config.GetValue("nested").text, R"({"a":[1,2]})");
  EXPECT_EQ(config.GetValue("rating_game_required").source, ValueSource::Default);
  EXPECT_EQ(config.GetValue("unknown").source, ValueSource::Static);
  EXPECT_FALSE(Activate(config)) << "nothing new to activate";
}

TEST_F(LocalRemoteConfigTest, FailedFetchesSayWhyAndKeepTheValues) {
  testing_support::LocalHttpServer server;
  server.SetResponse("/broken", 500, "oops");
  server.SetResponse("/list", 200, "[1, 2]");
  server.SetResponse("/text", 200, "inter_ad_countdown=45");
  const std::string downUrl = [] {
    testing_support::LocalHttpServer stopped;
    stopped.Stop();
    return stopped.Url("/config.json");
  }();
  struct Case {
    const char* name;
    std::string url;
    bool offline;
    FetchFailureReason reason;
  };
  const Case cases[] = {
      {"server down", downUrl, false, FetchFailureReason::Error},
      {"server error", server.Url("/broken"), false, FetchFailureReason::Error},
      {"missing file", "file://" + (scratch / "none.json").string(), false, FetchFailureReason::Error},
      {"not an object", server.Url("/list"), false, FetchFailureReason::Invalid},
      {"not JSON", server.Url("/text"), false, FetchFailureReason::Invalid},
      {"no address", "", false, FetchFailureReason::Invalid},  // nothing to fetch: no error to report
      {"offline", server.Url("/list"), true, FetchFailureReason::Error},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    engine::Reachability::SetForcedOffline(c.offline);
    LocalRemoteConfig config({c.url, 60, 0});
    config.SetDefaults({{"inter_ad_countdown", "30"}}, [] {});
    EXPECT_EQ(Fetch(config), TaskEnd::Faulted);
    EXPECT_EQ(config.Info().lastFetchStatus, LastFetchStatus::Failure);
    EXPECT_EQ(config.Info().lastFetchFailureReason, c.reason);
    EXPECT_FALSE(Activate(config));
    EXPECT_EQ(config.GetValue("inter_ad_countdown").source, ValueSource::Default);
  }
  EXPECT_EQ(server.RequestCount("/list"), 1) << "an offline fetch sends nothing";
}

TEST_F(LocalRemoteConfigTest, FetchesCloserThanTheIntervalAreThrottled) {
  testing_support::LocalHttpServer server;
  server.SetResponse("/c.json", 200, R"({"a": 1})");
  LocalRemoteConfig config({server.Url("/c.json"), 60, 30});
  EXPECT_EQ(Fetch(config), TaskEnd::Completed);
  EXPECT_EQ(Fetch(config, 3600), TaskEnd::Completed) << "a young enough fetch is answered from the cache";
  EXPECT_EQ(server.RequestCount("/c.json"), 1);

  test.clock().Advance(10);
  EXPECT_EQ(Fetch(config), TaskEnd::Faulted);
  EXPECT_EQ(config.Info().lastFetchStatus, LastFetchStatus::Failure);
  EXPECT_EQ(config.Info().lastFetchFailureReason, FetchFailureReason::Throttled);
  EXPECT_EQ(config.Info().throttledEndTime, test.calendar().Now() + std::chrono::seconds(20));
  EXPECT_EQ(server.RequestCount("/c.json"), 1);

  test.clock().Advance(20);
  EXPECT_EQ(Fetch(config), TaskEnd::Completed);
  EXPECT_EQ(server.RequestCount("/c.json"), 2);
}

TEST_F(LocalRemoteConfigTest, AFetchWhileOneIsUnansweredIsPending) {
  testing_support::LocalHttpServer server;
  server.SetNeverAnswer(true);
  LocalRemoteConfig config({server.Url("/c.json"), 60, 0});
  std::optional<TaskEnd> first;
  config.Fetch(0, [&](TaskEnd e) { first = e; });
  EXPECT_EQ(Fetch(config), TaskEnd::Faulted);
  EXPECT_EQ(config.Info().lastFetchStatus, LastFetchStatus::Pending);
  EXPECT_FALSE(first.has_value());
}

TEST_F(LocalRemoteConfigTest, PollingReportsChangedKeysAndOutagesOnce) {
  testing_support::LocalHttpServer server;
  server.SetResponse("/c.json", 200, R"({"a": 1, "b": 2, "gone": 0})");
  LocalRemoteConfig config({server.Url("/c.json"), 5, 0});
  ASSERT_EQ(Fetch(config), TaskEnd::Completed);
  ASSERT_TRUE(Activate(config));

  std::vector<ConfigUpdate> updates;
  config.AddUpdateListener([&](const ConfigUpdate& u) { updates.push_back(u); });
  auto pollOnce = [&] {
    int before = server.RequestCount("/c.json");
    test.Seconds(5.1);
    EXPECT_TRUE(RunUntil([&] { return server.RequestCount("/c.json") > before && !config.PollInFlight(); }));
  };

  pollOnce();  // same configuration: nothing to report
  server.SetResponse("/c.json", 200, R"({"a": 1, "b": 3, "c": 4})");
  pollOnce();
  ASSERT_TRUE(RunUntil([&] { return !updates.empty(); }));
  ASSERT_EQ(updates.size(), 1u);
  EXPECT_EQ(updates[0].updatedKeys, (std::vector<std::string>{"b", "c", "gone"}));
  EXPECT_FALSE(updates[0].error);
  EXPECT_EQ(config.GetValue("b").text, "2") << "updates wait for Activate";
  EXPECT_TRUE(Activate(config));
  EXPECT_EQ(config.GetValue("b").text, "3");
  EXPECT_EQ(config.GetValue("gone").source, ValueSource::Static);

  server.SetResponse("/c.json", 503, "down");
  pollOnce();
  pollOnce();
  ASSERT_TRUE(RunUntil([&] { return updates.size() >= 2; }));
  test.engine().RunFrame();
  ASSERT_EQ(updates.size(), 2u) << "an outage is reported when it starts";
  EXPECT_EQ(updates[1].error, engine::sdk::ConfigUpdateError::Unavailable);
}

TEST_F(LocalRemoteConfigTest, AFailedStartUpFetchIsNotRepeatedByThePoll) {
  testing_support::LocalHttpServer server;
  server.SetResponse("/c.json", 503, "down");
  LocalRemoteConfig config({server.Url("/c.json"), 5, 0});
  std::vector<ConfigUpdate> updates;
  config.AddUpdateListener([&](const ConfigUpdate& u) { updates.push_back(u); });
  ASSERT_EQ(Fetch(config), TaskEnd::Faulted);
  server.SetResponse("/c.json", 200, R"({"a": 1, "b": 2})");
  for (int i = 0; i < 3; ++i) {
    test.Seconds(5.1);
    test.engine().RunFrame();
  }
  EXPECT_FALSE(config.PollInFlight());
  EXPECT_EQ(server.RequestCount("/c.json"), 1) << "only the start-up fetch asked";
  EXPECT_TRUE(updates.empty());
}

TEST_F(LocalRemoteConfigTest, LoggedAddressesLeaveOutUserAndQuery) {
  LocalRemoteConfig config({"http://player:secret@127.0.0.1:1/c.json?token=abc", 0, 0});
  ASSERT_EQ(Fetch(config), TaskEnd::Faulted);
  EXPECT_TRUE(log.Contains("RemoteConfig: fetch of http://127.0.0.1:1/c.json failed"))
      << testing::PrintToString(log.Texts());
  EXPECT_FALSE(log.Contains("secret"));
  EXPECT_FALSE(log.Contains("token"));
}
