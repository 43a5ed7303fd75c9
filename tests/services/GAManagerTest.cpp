// What analytics sends: checkpoint names, the readiness rule of each operation, user
// property texts and the parameters of the ad reports.
#include "services/analytics/GAManager.h"

#include "ServicesFixture.h"
#include "framework/ads/AdReportInfo.h"
#include "services/analytics/GAEvent.h"
#include "services/analytics/GAPropertity.h"
#include "support/FakeServiceSdks.h"

using Kova::AdsManager::AdErrorInfo;
using Kova::AdsManager::AdReportInfo;
using Kova::AdsManager::AdRevenueInfo;
using Kova::Firebase::FirebaseManager;
using Kova::Firebase::Analytics::GAManager;
using Parameters = std::vector<engine::sdk::AnalyticsParameter>;

namespace {

// Drives GAManager's calls against a fake analytics service and compares the recorded event names,
// parameter lists and user properties with exact expected lists. The fixture starts each of its
// tests in the ready state: the base SetUp clears the SDKs and the FirebaseManager::IsInitialized
// flag, then the fake is installed and the flag raised. A test that needs the not-ready state
// lowers the flag itself. The last test uses the plain ServicesFixture, because it has to reach
// the service chosen by ServicesConfig and not a fake.
class GAManagerTest : public ServicesFixture {
 protected:
  void SetUp() override {
    // Has to come first: it resets the SDKs and sets IsInitialized to false, which would undo the
    // two steps below.
    ServicesFixture::SetUp();
    auto fake = std::make_unique<testing_support::FakeAnalytics>();
    // Taken before the move, which leaves `fake` empty. The SDK layer owns the object from then
    // on, so this pointer is only for looking at what was recorded.
    analytics = fake.get();
    engine::sdk::SetAnalytics(std::move(fake));
    FirebaseManager::IsInitialized = true;
  }
  testing_support::FakeAnalytics* analytics = nullptr;
};

// With one argument the path is 0 and the argument is the number, so 7 gives "checkpoint_00_07";
// with two, the path comes first, so (1, 3) gives "checkpoint_01_03".
TEST_F(GAManagerTest, CheckpointNamesPadPathAndNumberToTwoDigits) {
  GAManager::Checkpoint(7);
  GAManager::Checkpoint(26);
  GAManager::Checkpoint(1, 3);
  // Two digits are a minimum width and not a limit: 105 keeps its three digits.
  GAManager::Checkpoint(105);
  GAManager::Checkpoint(12, 0);
  EXPECT_EQ(analytics->EventNames(), (std::vector<std::string>{"checkpoint_00_07", "checkpoint_00_26",
                                                               "checkpoint_01_03", "checkpoint_00_105",
                                                               "checkpoint_12_00"}));
  for (auto& e : analytics->events) EXPECT_TRUE(e.parameters.empty());
}

// Enum events, checkpoints and user properties are dropped while the flag is down; the overloads
// taking a name and one parameter do not look at it. A change to either rule shows up in the exact
// list of names.
TEST_F(GAManagerTest, OnlySingleParameterEventsAreSentBeforeTheServiceIsReady) {
  FirebaseManager::IsInitialized = false;
  GAManager::LogEvent(GAEvent::dress_random);
  GAManager::LogEvent(GAEvent::unlock_item, {{"item_name", std::string("Hair_00003")}});
  GAManager::Checkpoint(3);
  GAManager::SetUserProperty(GAPropertity::count_random, 4);
  GAManager::LogEvent("ad_inter_load_success", "ad_unit_name", "unit-1");
  // A 32-bit value is widened and arrives as a 64-bit one.
  GAManager::LogEvent("e32", "n", std::int32_t{5});
  // 2 to the power 40 does not fit in 32 bits, so narrowing on the way would change the value.
  GAManager::LogEvent("e64", "n", std::int64_t{1} << 40);
  GAManager::LogEvent("ef", "n", 0.5);
  EXPECT_TRUE(analytics->properties.empty());
  ASSERT_EQ(analytics->EventNames(), (std::vector<std::string>{"ad_inter_load_success", "e32", "e64", "ef"}));
  EXPECT_EQ(analytics->events[0].parameters, (Parameters{{"ad_unit_name", std::string("unit-1")}}));
  EXPECT_EQ(analytics->events[1].parameters, (Parameters{{"n", std::int64_t{5}}}));
  EXPECT_EQ(analytics->events[2].parameters, (Parameters{{"n", std::int64_t{1} << 40}}));
  EXPECT_EQ(analytics->events[3].parameters, (Parameters{{"n", 0.5}}));

  FirebaseManager::IsInitialized = true;
  GAManager::LogEvent(GAEvent::dress_random);
  GAManager::LogEvent(GAEvent::unlock_item, {{"item_name", std::string("Hair_00003")}});
  EXPECT_EQ(analytics->events.back().parameters, (Parameters{{"item_name", std::string("Hair_00003")}}));
  // Four events from before plus the two just logged. The three dropped events are not kept and
  // sent later, or the count would be 9.
  EXPECT_EQ(analytics->events.size(), 6u);
}

// Numbers become decimal text, so 2 to the power 33 arrives as "8589934592", and booleans become
// "True" or "False" with a capital. The two count_ enumerators are sent without that prefix.
// Setting a property twice sends it twice, in call order.
TEST_F(GAManagerTest, UserPropertiesAreSentAsText) {
  GAManager::SetUserProperty(GAPropertity::count_collect_gift_pack, 3);
  GAManager::SetUserProperty(GAPropertity::count_collect_bonus_reward_show, std::int64_t{1} << 33);
  GAManager::SetUserProperty(GAPropertity::user_sound_on, true);
  GAManager::SetUserProperty(GAPropertity::user_sound_on, false);
  GAManager::SetUserProperty("label", "text");
  using Pair = std::pair<std::string, std::string>;
  EXPECT_EQ(analytics->properties,
            (std::vector<Pair>{{"collect_gift_pack", "3"}, {"collect_bonus_reward_show", "8589934592"},
                               {"user_sound_on", "True"}, {"user_sound_on", "False"}, {"label", "text"}}));
}

TEST_F(GAManagerTest, AdReportsCarryTheirRecordsFields) {
  auto* ga = GAManager::Instance();
  // The last two values, "" and "exact", have no counterpart in the expected parameters.
  AdRevenueInfo revenue{"admob", "AdMob Network", "native-1", "NATIVE", 0.0125, "USD", "", "exact"};
  ga->LogCustomAdImpression("ad_native_impression", AdReportInfo("native-1", revenue));
  ga->LogAdImpression(AdReportInfo("native-1", revenue));
  // An error report sends the code and the short message; "long text" is left out.
  ga->LogAdError("ad_inter_show_fail", AdReportInfo("inter-1", AdErrorInfo{-23, "timeout", "long text"}));
  // LogAdEvent sends the ad unit alone, even when the record carries an error.
  ga->LogAdEvent("ad_native_load_fail", AdReportInfo("native-1", AdErrorInfo{3, "no fill", ""}));
  ga->LogAdCallEvent("ad_rewarded_call", std::string("UnlockCategory"));
  // The record knows "banner-1", yet the expected ad_unit_name is empty: an impression takes its
  // fields from the revenue part, which this record lacks.
  ga->LogCustomAdImpression("ad_banner_impression", AdReportInfo("banner-1"));

  ASSERT_EQ(analytics->EventNames(),
            (std::vector<std::string>{"ad_native_impression", "ad_impression", "ad_inter_show_fail",
                                      "ad_native_load_fail", "ad_rewarded_call", "ad_banner_impression"}));
  const Parameters impression{{"ad_platform", std::string("admob")},   {"ad_source", std::string("AdMob Network")},
                              {"ad_unit_name", std::string("native-1")}, {"ad_format", std::string("NATIVE")},
                              {"value", 0.0125},                         {"currency", std::string("USD")}};
  EXPECT_EQ(analytics->events[0].parameters, impression);
  EXPECT_EQ(analytics->events[1].parameters, impression);
  EXPECT_EQ(analytics->events[2].parameters,
            (Parameters{{"ad_unit_name", std::string("inter-1")},
                        {"error_code", std::int64_t{-23}},
                        {"error_msg", std::string("timeout")}}));
  EXPECT_EQ(analytics->events[3].parameters, (Parameters{{"ad_unit_name", std::string("native-1")}}));
  EXPECT_EQ(analytics->events[4].parameters, (Parameters{{"placement", std::string("UnlockCategory")}}));
  EXPECT_EQ(analytics->events[5].parameters,
            (Parameters{{"ad_platform", std::string()}, {"ad_source", std::string()}, {"ad_unit_name", std::string()},
                        {"ad_format", std::string()}, {"value", 0.0}, {"currency", std::string()}}))
      << "a record without revenue sends empty values";
}

// Whole amounts are sent as doubles, 20 as 20.0. The third argument becomes "source" when earning
// and "item_name" when spending.
TEST_F(GAManagerTest, VirtualCurrencyUsesTheStandardNames) {
  GAManager::VirtualCurrencyEarn("hearts", 20, "vote");
  GAManager::VirtualCurrencySpent("hearts", 5, "Hair_00001");
  ASSERT_EQ(analytics->EventNames(), (std::vector<std::string>{"earn_virtual_currency", "spend_virtual_currency"}));
  EXPECT_EQ(analytics->events[0].parameters,
            (Parameters{{"virtual_currency_name", std::string("hearts")}, {"value", 20.0}, {"source", std::string("vote")}}));
  EXPECT_EQ(analytics->events[1].parameters, (Parameters{{"virtual_currency_name", std::string("hearts")},
                                                         {"value", 5.0},
                                                         {"item_name", std::string("Hair_00001")}}));
}

}  // namespace

TEST_F(ServicesFixture, SwitchedOffAnalyticsWritesNothing) {
  engine::ServicesConfig::SetMain(engine::ServicesConfig::Parse(R"({"analytics": {"enabled": false}})", "s.json"));
  // Raised so that the readiness flag cannot be the reason why nothing is written.
  Kova::Firebase::FirebaseManager::IsInitialized = true;
  GAManager::LogEvent("share_open");
  // Resetting before the check also covers a file that would be written only when the service
  // closes.
  engine::sdk::ResetAll();
  EXPECT_FALSE(std::filesystem::exists(scratch / "analytics.sqlite"));
}
