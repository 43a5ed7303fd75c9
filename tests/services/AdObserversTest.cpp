// Analytics and attribution as observers of the ads manager's center: GAManager reports each
// of its 21 ad events under its own analytics event (impressions twice), with its log line;
// AppsFlyerManager's handlers are never registered while attribution is off.
#include "ServicesFixture.h"
#include "ads/AdsManager.h"
#include "framework/NotificationCenter.h"
#include "framework/ads/AdReportInfo.h"
#include "platform/core/SceneObject.h"
#include "services/analytics/GAManager.h"
#include "services/attribution/AppsFlyerManager.h"
#include "support/FakeServiceSdks.h"

using Kova::AdsManager::AdErrorInfo;
using Kova::AdsManager::AdReportInfo;
using Kova::AdsManager::AdRevenueInfo;

namespace {

// Posts ad events to a notification center and checks what its observers do with them. SetUp puts
// in a fake analytics service, marks Firebase as initialized and hangs the center on an
// AdsManager, from where the managers under test have to find it. A test then creates its manager,
// runs a frame so that it can register, and posts events by name. The first test compares the
// events that reach the fake with a table, and the second shows that nobody is listening.
class AdObserversTest : public ServicesFixture {
 protected:
  void SetUp() override {
    ServicesFixture::SetUp();
    auto fake = std::make_unique<testing_support::FakeAnalytics>();
    // The raw pointer is taken before ownership moves to the SDK registry, so tests can still read
    // the recorded events.
    analytics = fake.get();
    engine::sdk::SetAnalytics(std::move(fake));
    Kova::Firebase::FirebaseManager::IsInitialized = true;
    center = engine::SceneObject::Create("AdsNotificationCenter")->AddComponent<Kova::Utilities::NotificationCenter>();
    // The manager's home is still hidden when analytics starts, as in the start-up scene.
    auto* home = engine::SceneObject::Create("AdsManager");
    // Hiding the object before the component is added keeps AdsManager from starting. The
    // observers must therefore find the center through a component on an inactive object.
    home->SetActive(false);
    home->AddComponent<Kova::AdsManager::AdsManager>()->_notificationCenter = center;
  }
  testing_support::FakeAnalytics* analytics = nullptr;
  Kova::Utilities::NotificationCenter* center = nullptr;
};

TEST_F(AdObserversTest, EachAdEventIsReportedAsTheAnalyticsTableSays) {
  engine::SceneObject::Create("GAManager")->AddComponent<Kova::Firebase::Analytics::GAManager>();
  // Registration happens as the manager starts, so this frame has to run before the first post.
  test.Frames(1);
  AdRevenueInfo revenue{"AppLovin", "house", "u", "INTER", 0.5, "USD", "", "exact"};
  // One payload for each kind of event: a plain report, one with an error for failures and one
  // with revenue for impressions.
  const AdReportInfo plain("u"), failed("u", AdErrorInfo{204, "No fill", "x"}), paid("u", revenue);
  struct Case {
    const char* event;
    // The type inside varies with the event: the "Call" events carry a string with the placement,
    // the others an AdReportInfo. An observer has to cast to the matching type.
    std::any data;
    // Null for events that analytics ignores. The text is spelled out because it does not always
    // repeat the event's name: OnInterAdShowFailed is logged as OnInterShowFailed.
    const char* logLine;
    // The order counts. An impression sends its format's own event first and the shared
    // ad_impression second.
    std::vector<std::string> sent;
  };
  const std::vector<std::string> none;
  const Case cases[] = {
      {"OnAppOpenAdImpression", paid, "GAManager:OnAppOpenAdImpression", {"ad_appopen_impression", "ad_impression"}},
      {"OnBannerAdImpression", paid, "GAManager:OnBannerAdImpression", {"ad_banner_impression", "ad_impression"}},
      {"OnInterAdCall", std::string("ExitDollBuild"), "GAManager:OnInterAdCall", {"ad_inter_call"}},
      {"OnInterAdLoadFailed", failed, "GAManager:OnInterAdLoadFailed", {"ad_inter_load_fail"}},
      {"OnInterAdLoadSuccess", plain, "GAManager:OnInterAdLoadSuccess", {"ad_inter_load_success"}},
      {"OnInterAdShowFailed", failed, "GAManager:OnInterShowFailed", {"ad_inter_show_fail"}},
      {"OnInterAdShowSuccess", plain, "GAManager:OnInterAdShowSuccess", {"ad_inter_show_success"}},
      {"OnInterAdClicked", plain, "GAManager:OnInterAdClicked", {"ad_inter_click"}},
      {"OnInterAdImpression", paid, "GAManager:OnInterAdImpression", {"ad_inter_impression", "ad_impression"}},
      {"OnMRecAdImpression", paid, "GAManager:OnMRecAdImpression", {"ad_mrec_impression", "ad_impression"}},
      {"OnRewardedAdCall", std::string("UnlockItem"), "GAManager:OnRewardedAdCall", {"ad_rewarded_call"}},
      {"OnRewardedAdLoadFailed", failed, "GAManager:OnRewardedAdLoadFailed", {"ad_rewarded_load_fail"}},
      {"OnRewardedAdLoadSuccess", plain, "GAManager:OnRewardedAdLoadSuccess", {"ad_rewarded_load_success"}},
      {"OnRewardedAdShowFailed", failed, "GAManager:OnRewardedAdShowFailed", {"ad_rewarded_show_fail"}},
      {"OnRewardedAdShowSuccess", plain, "GAManager:OnRewardedAdShowSuccess", {"ad_rewarded_show_success"}},
      {"OnRewardedAdClicked", plain, "GAManager:OnRewardedAdClicked", {"ad_rewarded_click"}},
      {"OnRewardedAdReceivedReward", plain, "GAManager:OnRewardedAdReceivedReward", {"ad_rewarded_complete"}},
      {"OnRewardedAdImpression", paid, "GAManager:OnRewardedAdImpression", {"ad_rewarded_impression", "ad_impression"}},
      {"OnNativeAdLoadFailed", failed, "GAManager:OnNativeAdLoadFailed", {"ad_native_load_fail"}},
      {"OnNativeAdLoadSuccess", plain, "GAManager:OnNativeAdLoadSuccess", {"ad_native_load_success"}},
      {"OnNativeAdImpression", paid, "GAManager:OnNativeAdImpression", {"ad_native_impression", "ad_impression"}},
      // not reported
      {"OnAppOpenAdLoadSuccess", plain, nullptr, none},
      {"OnAppOpenAdClicked", plain, nullptr, none},
      {"OnBannerAdClick", plain, nullptr, none},
      {"OnNativeAdClicked", plain, nullptr, none},
      {"OnRewardedAdClosed", plain, nullptr, none},
  };
  for (const Case& c : cases) {
    // Both records are emptied in every pass, so the counts below belong to one event alone.
    analytics->events.clear();
    log.Clear();
    center->PostNotification(nullptr, c.event, c.data);
    test.Frames(1);
    // For the rows with an empty list this is the whole check: the post must send nothing.
    EXPECT_EQ(analytics->EventNames(), c.sent) << c.event;
    if (c.logLine) {
      EXPECT_EQ(log.Count(c.logLine), 1) << c.event;
    }
    // Two names mean an impression, and both of its events must carry the same parameters, so that
    // reports on one format and on all ads agree.
    if (c.sent.size() == 2) {
      EXPECT_EQ(analytics->events[0].parameters, analytics->events[1].parameters) << c.event;
    }
  }
}

TEST_F(AdObserversTest, AttributionHandlersAreNeverRegisteredWhileItIsOff) {
  engine::SceneObject::Create("AppsFlyerManager")->AddComponent<Kova::AppsFlyerManager::AppsFlyerManager>();
  test.Frames(1);
  // Drops what the manager logged while starting, so any later line with its name would have to
  // come from a handler.
  log.Clear();
  center->PostNotification(nullptr, "OnInterAdLoadSuccess", AdReportInfo("u"));
  center->PostNotification(nullptr, "OnRewardedAdImpression", AdReportInfo("u", AdRevenueInfo{}));
  test.Frames(1);
  EXPECT_EQ(log.Count("AppsFlyerManager"), 0);
  // No GAManager exists in this test. The center logs this line when an event has no observers, so
  // one line for each of the two posts shows that the manager registered for neither.
  EXPECT_EQ(log.Count("Notify list not found in PostNotification."), 2);
}

}  // namespace
