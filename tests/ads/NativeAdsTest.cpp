// Native ads end to end inside the engine: the adapter over the local mobile-ads service, the
// ads manager's native events, the view's collider checks and its render, a paid event in
// micro-units, a view the service refuses to register, and requests made too early.
#include "AdsFixture.h"
#include "ads/AdmobAdapterManager.h"
#include "ads/AdmobNativeAdsAdapter.h"
#include "ads/SelectModeNativeAd.h"
#include "framework/ads/AdReportInfo.h"
#include "platform/input/BoxCollider2D.h"
#include "platform/sdk/LocalMobileAds.h"
#include "platform/ui/RectTransform.h"

using Kova::AdsManager::AdmobAdapterManager;
using Kova::AdsManager::AdmobNativeAdsAdapter;
using Kova::AdsManager::AdReportInfo;
using Kova::AdsManager::SelectModeNativeAd;

namespace {

// Replaces the scripted service's native side with the engine's local mobile-ads service. A
// request goes from AdsManager through the adapter to that service, and the outcome comes back as
// changes in the view, the caller's actions and recorded events. Loading takes half a second, so
// tests wait 0.6 seconds for an ad.
class NativeAdsTest : public AdsFixture {
 protected:
  void SetUp() override {
    AdsFixture::SetUp();
    engine::sdk::LocalMobileAds::Settings settings;
    settings.loadLatencySeconds = 0.5;
    // Installed before the ads start, so that the adapter meets this service when it is set up.
    engine::sdk::SetMobileAds(std::make_unique<engine::sdk::LocalMobileAds>(settings, 9));
    auto* adapterObject = engine::SceneObject::Create("AdmobNativeAdsAdapter", home);
    // Kept inactive while it is being wired, so the component does not begin its work before the
    // manager knows it.
    adapterObject->SetActive(false);
    adapter = adapterObject->AddComponent<AdmobNativeAdsAdapter>();
    manager->_admobNativeAdsAdapter = adapter;
    // The recorder has to be subscribed to the native events here; without this the counts below
    // would stay at zero whatever happened.
    for (auto name : {"OnNativeAdLoadSuccess", "OnNativeAdLoadFailed", "OnNativeAdClicked", "OnNativeAdImpression"})
      center->AddObserver(recorder, name);
  }

  // Builds one piece of the view under its parent. The collider is optional because the view
  // checks for it on its first frame and the service needs it to register a piece.
  template <class T>
  engine::Ref<T> Part(engine::SceneObject* parent, const char* name, bool collider = true) {
    auto* object = engine::CreateUIObject(name, parent)->sceneObject().AddComponent<T>();
    // The `template` keyword is required: the type of `object` depends on T, so the compiler would
    // otherwise read the angle bracket as less-than.
    if (collider) object->sceneObject().template AddComponent<engine::BoxCollider2D>();
    return object;
  }

  /// A view with every part attributable except `withoutCollider`.
  SelectModeNativeAd* View(std::string_view withoutCollider = {}) {
    // The root has no parent, and each piece hangs beneath it. Only "icon", "headline" and "store"
    // have an effect as the name to leave out; any other value gives a complete view.
    auto* root = engine::CreateUIObject("NativeAd", nullptr);
    auto* view = root->sceneObject().AddComponent<SelectModeNativeAd>();
    auto* o = &root->sceneObject();
    view->icon = Part<engine::Image>(o, "Icon", withoutCollider != "icon");
    view->headline = Part<engine::Text>(o, "Headline", withoutCollider != "headline");
    view->adChoises = Part<engine::Image>(o, "AdChoices");
    view->callToAction = Part<engine::Button>(o, "CallToAction");
    // The button's label has no collider in any of these views; the button itself carries it.
    view->callToActionText = Part<engine::Text>(o, "CallToActionText", false);
    view->store = Part<engine::Text>(o, "Store", withoutCollider != "store");
    view->price = Part<engine::Text>(o, "Price");
    return view;
  }

  /// Ads ready and the mobile-ads service started.
  void StartNative() {
    // The ads being ready is not enough for native requests, since the mobile-ads service starts
    // on its own clock. The assertions stop a test helper early, which is why it returns void.
    StartReady();
    test.Seconds(1.1);
    ASSERT_TRUE(AdmobAdapterManager::IsInitialized);
    ASSERT_TRUE(adapter->admobReady);
  }

  AdmobNativeAdsAdapter* adapter = nullptr;
};

TEST_F(NativeAdsTest, ALoadedAdIsRenderedAndItsPaidEventBecomesARevenueRecord) {
  StartNative();
  EXPECT_TRUE(log.Contains("AdmobAdapterManager: Adapter HouseNativeAdapter is Ready"));
  EXPECT_EQ(AdsManager::GetNativeAdUnitId(), "ca-app-pub-3940256099942544/2247696110");
  // The missing store collider is tolerated: the label is left out and the rest of the ad still
  // shows. The headline behaves differently, as a later test shows.
  SelectModeNativeAd* view = View("store");
  test.Frames(1);  // the view's first frame: the store label has no collider
  EXPECT_TRUE(log.Contains("NativeAdView: Missing BoxCollider in store"));
  int loaded = 0;
  AdsManager::ShowNativeAd(view, [&] { ++loaded; });
  // Longer than the half-second load, so the ad has arrived, been rendered and paid by now.
  test.Seconds(0.6);
  EXPECT_EQ(loaded, 1);
  EXPECT_TRUE(view->sceneObject().activeSelf());
  EXPECT_FALSE(view->headline->text.empty());
  EXPECT_EQ(view->price->text, "Free");
  EXPECT_TRUE(view->store->text.empty()) << "the hidden label is skipped";
  EXPECT_EQ(recorder->Count(Events::OnNativeAdLoadSuccess), 1);
  // The paid event is recorded under the impression name, with the revenue attached to its report.
  const auto* paid = recorder->Last(Events::OnNativeAdImpression);
  ASSERT_TRUE(paid);
  const auto& revenue = *std::any_cast<const AdReportInfo&>(paid->data).adRevenueInfo;
  // Micro-units are millionths, so 7,500 / 1,000,000 = 0.0075 in the currency given.
  EXPECT_DOUBLE_EQ(revenue.Value, 0.0075) << "7,500 micro-units";
  EXPECT_EQ(revenue.RevenuePrecision, "0");
  EXPECT_EQ(revenue.Currency, "USD");
  EXPECT_EQ(revenue.AdPlatform, "admob");
  EXPECT_EQ(revenue.AdSource, "ADMOB");
  EXPECT_EQ(revenue.AdFormat, "NATIVE");
  EXPECT_EQ(revenue.AdUnitName, adapter->NativeAdUnitId);

  // A click takes the player out of the game, so it must also raise the skip flag; otherwise the
  // return would meet an app-open ad.
  view->callToAction->onClick.Invoke();
  test.Frames(2);
  EXPECT_EQ(recorder->Count(Events::OnNativeAdClicked), 1);
  EXPECT_TRUE(AdsManager::IsSkipAppOpenAdOnNextShowRequest());
}

TEST_F(NativeAdsTest, APrivacyOptionsAnswerReachesTheMediationAndTheNextNativeRequestAtOnce) {
  StartNative();
  ASSERT_TRUE(sdk->hasUserConsent);
  SelectModeNativeAd* view = View();
  // Checked without running a frame: the consent state is read as the request is made.
  AdsManager::ShowNativeAd(view);
  EXPECT_TRUE(log.Contains("LocalMobileAds: native request for " + adapter->NativeAdUnitId + ": personalised"));

  consent->canShowPersonalizedAds = false;  // the player turns personalised ads off
  Kova::ConsentFlow::ConsentFlow::ShowPolicyOptionsForm();
  // An empty error means the form closed normally, and the new choice is then passed on. The form
  // has to be opened first, since that is what leaves the pending answer.
  testing_support::FakeConsent::Answer(consent->pendingPrivacy, std::nullopt);
  test.Frames(1);
  EXPECT_FALSE(sdk->hasUserConsent) << "the mediation's next requests, a banner's refresh included";
  EXPECT_TRUE(log.Contains("AdsMediation: personalised ads declined; the next requests carry it"));
  // Cleared so that the lines below can only come from the second request.
  log.Clear();
  AdsManager::ShowNativeAd(view);
  EXPECT_TRUE(log.Contains("AdmobNativeAdsAdapter: native request, personalised ads declined"));
  EXPECT_TRUE(log.Contains("LocalMobileAds: native request for " + adapter->NativeAdUnitId + ": non-personalised"));

  // A form that fails changes nothing.
  consent->canShowPersonalizedAds = true;
  // The stored choice was turned back on just above, yet the form ends in an error, so the
  // mediation must keep the earlier refusal.
  Kova::ConsentFlow::ConsentFlow::ShowPolicyOptionsForm();
  testing_support::FakeConsent::Answer(consent->pendingPrivacy, engine::sdk::ConsentError{6, "not required"});
  test.Frames(1);
  EXPECT_FALSE(sdk->hasUserConsent);
}

TEST_F(NativeAdsTest, AViewTheServiceCannotAttributeIsNotShown) {
  StartNative();
  // Without a collider the headline cannot be registered, and this refusal stops the whole ad. The
  // log calls this piece "title".
  SelectModeNativeAd* view = View("headline");
  test.Frames(1);
  EXPECT_TRUE(log.Contains("NativeAdView: Missing BoxCollider in title"));
  // Hidden by hand, so that the later check shows that a refused ad does not switch the view on.
  view->sceneObject().SetActive(false);  // the screen keeps it hidden until an ad is in it
  AdsManager::ShowNativeAd(view);
  test.Seconds(0.6);
  EXPECT_TRUE(log.Contains("AdmobNativeAdsAdapter: Can't register headline view"));
  EXPECT_FALSE(view->sceneObject().activeSelf());
  // Pieces are filled and registered in turn, icon before headline, so the icon already has its
  // picture when the headline is refused. No impression follows.
  EXPECT_FALSE(view->icon->sprite.texture.empty()) << "the parts before the refusal stay rendered";
  EXPECT_EQ(recorder->Count(Events::OnNativeAdImpression), 0);
}

TEST_F(NativeAdsTest, ARequestBeforeTheServiceStartedFailsWithoutTheCallersAction) {
  // Uses the plain start, without the extra 1.1 seconds, so the service is not yet running when
  // the request is made.
  StartReady();
  int failed = 0;
  AdsManager::ShowNativeAd(View(), {}, [&] { ++failed; });
  test.Frames(1);
  // The early failure is announced through the event alone. A caller that waits for its failure
  // action here would wait for nothing.
  EXPECT_EQ(failed, 0);
  const auto* heard = recorder->Last(Events::OnNativeAdLoadFailed);
  ASSERT_TRUE(heard);
  const auto& error = *std::any_cast<const AdReportInfo&>(heard->data).errorInfo;
  EXPECT_EQ(error.Code, 0);
  EXPECT_EQ(error.Message, "Admob service not ready");
  EXPECT_EQ(error.AdLoadFailureInfo, "Admob service not ready");
}

TEST_F(NativeAdsTest, WithoutAnAdapterNeitherActionRuns) {
  // Removed before the start, so the manager runs its whole life without native ads.
  manager->_admobNativeAdsAdapter = nullptr;
  StartReady();
  int runs = 0;
  AdsManager::ShowNativeAd(View(), [&] { ++runs; }, [&] { ++runs; });
  // Two seconds is well beyond the load time, which rules out a late callback as well as an
  // immediate one.
  test.Seconds(2);
  EXPECT_EQ(runs, 0);
  EXPECT_EQ(recorder->Count(Events::OnNativeAdLoadFailed), 0);
}

}  // namespace
