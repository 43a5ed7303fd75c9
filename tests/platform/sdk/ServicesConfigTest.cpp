#include "platform/sdk/ServicesConfig.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>

#include "platform/ScratchDir.h"
#include "platform/core/Log.h"

using engine::ServicesConfig;

TEST(ServicesConfigTest, ReadsEveryKeyOfAFullFile) {
  ScratchDir dir;
  std::ofstream(dir / "services.json") << R"({
    "dependency_check": "unavailable_missing",
    "remote_config": {"url": "file:///tmp/c.json", "poll_seconds": 5, "min_fetch_interval_seconds": 30},
    "consent": {"form_required": true},
    "analytics": {"enabled": false},
    "network": {"offline": true},
    "ads": {"fill_rate": 0.5}
  })";
  engine::LogCapture log;
  auto config = ServicesConfig::Load(dir / "services.json");
  EXPECT_EQ(config.DependencyCheck(), "unavailable_missing");
  EXPECT_EQ(config.RemoteConfigUrl(), "file:///tmp/c.json");
  EXPECT_EQ(config.RemoteConfigPollSeconds(), 5);
  EXPECT_EQ(config.RemoteConfigMinFetchIntervalSeconds(), 30);
  EXPECT_TRUE(config.ConsentFormRequired());
  EXPECT_FALSE(config.AnalyticsEnabled());
  EXPECT_TRUE(config.NetworkOffline());
  ASSERT_NE(config.Find("ads.fill_rate"), nullptr);
  EXPECT_EQ(*config.Find("ads.fill_rate"), 0.5);
  EXPECT_EQ(config.Find("ads.missing"), nullptr);
  EXPECT_TRUE(log.Lines().empty());
}

TEST(ServicesConfigTest, ProblemsAreReportedOnceWithTheFileAndTheDefaultsServe) {
  struct Case {
    const char* name;
    std::optional<std::string> text;  // none: no file at all
    const char* problem;
  };
  const Case cases[] = {
      {"missing file", std::nullopt, "cannot open"},
      {"not JSON", "{\"consent\": ", "not valid JSON"},
      {"not an object", "[1, 2]", "not a JSON object"},
      {"too deep", "{\"a\":[[[[[[[[[[[[[[[[[[[[1]]]]]]]]]]]]]]]]]]]}", "nested deeper"},
      // Refused before any parsing: deep nesting a byte past the cap.
      {"too large", std::string(ServicesConfig::kMaxFileBytes + 1, '['), "larger than 1024 KiB; not read"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ScratchDir dir;
    auto path = dir / "services.json";
    if (c.text) std::ofstream(path) << *c.text;
    engine::LogCapture log;
    auto config = ServicesConfig::Load(path);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].level, engine::LogLevel::Warning);
    EXPECT_TRUE(log.Contains(path.string())) << log.Texts()[0];
    EXPECT_TRUE(log.Contains(c.problem)) << log.Texts()[0];
    EXPECT_EQ(config.DependencyCheck(), "available");
    EXPECT_EQ(config.RemoteConfigUrl(), "");
    EXPECT_EQ(config.RemoteConfigPollSeconds(), 60);
    EXPECT_FALSE(config.ConsentFormRequired());
    EXPECT_TRUE(config.AnalyticsEnabled());
  }
}

TEST(ServicesConfigTest, AFileOfExactlyTheCapIsRead) {
  ScratchDir dir;
  std::string text = R"({"network": {"offline": true}})";
  text.resize(ServicesConfig::kMaxFileBytes, ' ');
  std::ofstream(dir / "services.json") << text;
  engine::LogCapture log;
  EXPECT_TRUE(ServicesConfig::Load(dir / "services.json").NetworkOffline());
  EXPECT_TRUE(log.Lines().empty());
}

TEST(ServicesConfigTest, AKeyOfTheWrongTypeKeepsItsDefaultAndTheOthersApply) {
  engine::LogCapture log;
  auto config = ServicesConfig::Parse(
      R"({"consent": {"form_required": "yes"}, "remote_config": {"poll_seconds": -1, "url": "http://x"}})", "s.json");
  EXPECT_FALSE(config.ConsentFormRequired());
  EXPECT_EQ(config.RemoteConfigPollSeconds(), 60);
  EXPECT_EQ(config.RemoteConfigUrl(), "http://x");
  EXPECT_EQ(log.Count("s.json"), 2);
  EXPECT_TRUE(log.Contains("consent.form_required"));
  EXPECT_TRUE(log.Contains("remote_config.poll_seconds"));
}

TEST(ServicesConfigTest, ASectionOfTheWrongTypeIsReportedLikeAKey) {
  engine::LogCapture log;
  auto config = ServicesConfig::Parse(R"({"remote_config": "x", "network": [true], "consent": {"form_required": true}})",
                                      "s.json");
  EXPECT_EQ(config.RemoteConfigUrl(), "");
  EXPECT_TRUE(config.ConsentFormRequired());
  EXPECT_TRUE(log.Contains("ServicesConfig: s.json: \"remote_config\" has the wrong type (\"x\")"))
      << testing::PrintToString(log.Texts());
  EXPECT_TRUE(log.Contains("\"network\" has the wrong type"));
  EXPECT_EQ(log.Count("s.json"), 2);
}

TEST(ServicesConfigTest, TheShippedFileHoldsTheDefaults) {
  engine::LogCapture log;
  auto config = ServicesConfig::Load(std::filesystem::path(PINAFORE_TEST_ASSETS) / "services.json");
  EXPECT_TRUE(log.Lines().empty());
  EXPECT_EQ(config.DependencyCheck(), "available");
  EXPECT_EQ(config.RemoteConfigUrl(), "");
  EXPECT_EQ(config.RemoteConfigPollSeconds(), 60);
  EXPECT_EQ(config.RemoteConfigMinFetchIntervalSeconds(), 0);
  EXPECT_FALSE(config.ConsentFormRequired());
  EXPECT_TRUE(config.AnalyticsEnabled());
  EXPECT_FALSE(config.NetworkOffline());
}
