// The game's ad policy over the ads manager and the scripted service: the first interstitial
// only after its countdown from consent, the locks after every full-screen close, app-open ads on the
// return from the background, banner and MREC kept apart, the MREC stepping aside while
// popups cover its screen, rewarded requests reported to attribution, and the saved data's
// interstitial hook.
#include "AdsFixture.h"
#include "ads/MRecCover.h"
#include "ads/MySimpleAdController.h"
#include "framework/GameSettings.h"
#include "framework/ads/AdReportInfo.h"
#include "startup/SaveDataReporting.h"

using Kova::AdsManager::MySimpleAdController;

namespace {

// Each test drives the policy through its own methods or through notifications, then reads three
// records: the scripted service's calls, the recorder's ad events and the log. Time moves only
// when a test advances it, so a wait of 0.4 then 0.2 seconds brackets a half-second delay exactly.
class MySimpleAdControllerTest : public AdsFixture {
 protected:
  // The base fixture goes first, because the policy is added to a scene that must already exist.
  // The settings are unloaded before the policy is created, so a countdown changed by an earlier
  // test cannot reach this one.
  void SetUp() override {
    AdsFixture::SetUp();
    Kova::GameSettings::Unload();
    policy = engine::SceneObject::Create("MySimpleAdController")->AddComponent<MySimpleAdController>();
  }
  // Unloads again on the way out, since one test writes a countdown into the shared settings
  // instance.
  void TearDown() override {
    Kova::GameSettings::Unload();
    AdsFixture::TearDown();
  }
  /// Ads ready, the policy started after consent, and every kind loaded.
  void StartPolicy() {
    // The start time is read straight after the start, as the first interstitial's countdown is
    // measured from it. The ready list is filled last and by ad kind; a test that needs an empty
    // shelf clears it afterwards.
    StartReady();
    startedAt = engine::Time::time();
    sdk->ready = {"APPOPEN", "INTER", "REWARDED"};
  }
  // Pause and resume follow each other with no frame between, so any wait a test measures begins
  // at the resume.
  void ReturnFromBackground() {
    test.engine().SetPaused(true);
    test.engine().SetPaused(false);
  }
  MySimpleAdController* policy = nullptr;
  double startedAt = 0;
};

TEST_F(MySimpleAdControllerTest, NoInterstitialWithinItsCountdownOfConsent) {
  StartPolicy();
  // The unlock time is an absolute engine time, not a remaining duration: consent at 2.0 would
  // give 32.0. The tolerance absorbs the moment between the start and the reading.
  EXPECT_NEAR(AdsManager::GetTimeToUnlockInterAd(), startedAt + 30, 0.1);
  EXPECT_EQ(MySimpleAdController::Find(), policy);
  // The result is true although the countdown refuses the ad, so callers cannot take true to mean
  // that something was shown.
  EXPECT_TRUE(policy->ShowInterAd("ShowUiMain"));
  test.Seconds(0.6);
  EXPECT_EQ(log.Count("AppsFlyerManager: appsflyer disabled"), 1) << "reported even when nothing shows";
  EXPECT_EQ(recorder->Count(Events::OnInterAdCall), 0);
  // With the 0.6 seconds already spent this makes 30.6 since consent, just past the 30-second
  // lock.
  test.Seconds(30);
  EXPECT_TRUE(policy->ShowInterAd("ShowUiMain"));
  test.Seconds(0.4);
  EXPECT_EQ(recorder->Count(Events::OnInterAdCall), 0) << "the request waits half a second";
  test.Seconds(0.2);
  EXPECT_EQ(recorder->Count(Events::OnInterAdCall), 1);
  EXPECT_EQ(sdk->Count("ShowInterstitial INTER"), 1);
}

TEST_F(MySimpleAdControllerTest, EveryFullScreenCloseKindLocksBothCountdowns) {
  StartPolicy();
  // Changed after the policy has started, so the loop also proves that the countdown is read when
  // an ad closes and not kept from the start. The app-open countdown stays at 20.
  Kova::GameSettings::Instance().inter_ad_countdown = 45;  // a remote value
  // A rewarded ad closed early is a full-screen ad all the same.
  for (const char* event : {"OnAppOpenAdClose", "OnInterAdClosed", "OnRewardedAdReceivedReward", "OnRewardedAdClosed"}) {
    // Both locks are cleared on each pass; otherwise the values left by the previous event would
    // satisfy the checks even if this event set nothing.
    AdsManager::SetTimeToUnlockInterAd(0);
    AdsManager::SetTimeToUnlockAppOpenAd(0);
    // Posted straight to the notification centre, so no ad has to be loaded or shown to test the
    // four closes.
    center->PostNotification(nullptr, event, Kova::AdsManager::AdReportInfo("u"));
    test.Frames(1);
    const double now = engine::Time::time();
    EXPECT_NEAR(AdsManager::GetTimeToUnlockInterAd(), now + 45, 0.05) << event;
    EXPECT_NEAR(AdsManager::GetTimeToUnlockAppOpenAd(), now + 20, 0.05) << event;
  }
}

TEST_F(MySimpleAdControllerTest, AfterAnInterstitialClosesOnlyTheCountdownsLetAdsThrough) {
  StartPolicy();
  // Passes the 30-second lock from consent, so the interstitial below can show.
  test.Seconds(31);
  policy->ShowInterAd("ExitDollBuild");
  test.Seconds(0.6);
  ASSERT_EQ(sdk->Count("ShowInterstitial INTER"), 1);
  AdsManager::ShowAppOpenAd();  // the return from its click-through: swallowed, clears the skip
  // The close arrives on a worker thread, as from a real service. The frames after it give the
  // main thread its turn to handle the close and set the locks.
  sdk->OnWorker([&] { sdk->Interstitial.OnAdHiddenEvent.Fire("INTER", {}); });
  test.Frames(2);

  // Both kinds are requested just after the close, and the second that follows outlasts their
  // half-second waits. A missing lock would therefore show up as an extra call.
  policy->ShowInterAd("ExitDollBuild");
  ReturnFromBackground();
  test.Seconds(1);
  EXPECT_EQ(sdk->Count("ShowInterstitial INTER"), 1) << "inside the interstitial countdown";
  EXPECT_EQ(sdk->Count("ShowAppOpenAd APPOPEN"), 0) << "inside the app-open countdown";
  // About 21 seconds after the close: past the app-open countdown of 20, still inside the
  // interstitial one of 30. The two locks therefore run separately.
  test.Seconds(20);
  ReturnFromBackground();
  test.Seconds(0.4);
  EXPECT_EQ(sdk->Count("ShowAppOpenAd APPOPEN"), 0) << "half a second after the return";
  test.Seconds(0.2);
  EXPECT_EQ(sdk->Count("ShowAppOpenAd APPOPEN"), 1);
  EXPECT_TRUE(log.Contains("AdScenario: OnApplicationPause: True"));
  EXPECT_TRUE(log.Contains("AdScenario: OnApplicationPause: False"));
}

TEST_F(MySimpleAdControllerTest, TheReturnFromAnAdsOwnClickThroughShowsNoAppOpenAd) {
  StartPolicy();
  test.Seconds(31);
  // Stands in for a click on an ad: the flag is raised before the player leaves, and the first
  // return uses it up.
  policy->SkipAOA();
  ReturnFromBackground();
  test.Seconds(1);
  EXPECT_EQ(sdk->Count("ShowAppOpenAd APPOPEN"), 0);
  EXPECT_FALSE(AdsManager::IsSkipAppOpenAdOnNextShowRequest()) << "exactly one request swallowed";
  // No full-screen ad has closed in between, so no lock holds this second return back and its ad
  // shows.
  ReturnFromBackground();
  test.Seconds(1);
  EXPECT_EQ(sdk->Count("ShowAppOpenAd APPOPEN"), 1);
}

TEST_F(MySimpleAdControllerTest, BannerAndMRecAreNeverUpTogether) {
  StartPolicy();
  // Drops the calls made during the start, because the whole list is compared below, order
  // included.
  sdk->calls.clear();
  policy->ShowBanner(true);
  policy->ShowMRec(true);
  policy->ShowBanner(false);
  // Showing one kind also hides the other, even when the other was not up: the first request
  // already yields HideMRec. Hiding the banner adds its own hide and does not bring the MREC back.
  EXPECT_EQ(sdk->calls, (std::vector<std::string>{"ShowBanner BANNER", "HideMRec MREC", "ShowMRec MREC", "HideBanner BANNER",
                                                  "HideBanner BANNER"}));
}

TEST_F(MySimpleAdControllerTest, TheMRecStepsAsideWhilePopupsCoverItsScreen) {
  StartPolicy();
  auto popup = [](const char* name) {
    auto* object = engine::SceneObject::Create(name);
    // Made inactive before the cover is added, so that creating a popup does not count as covering
    // the screen.
    object->SetActive(false);
    object->AddComponent<Kova::AdsManager::MRecCover>();
    return object;
  };
  engine::SceneObject* first = popup("PopupA");
  engine::SceneObject* second = popup("PopupB");
  test.Frames(1);
  policy->ShowMRec(true);
  sdk->calls.clear();
  // Two covers overlap here. The first sends the hide, the second adds nothing, and closing the
  // first sends no show because the second is still up.
  first->SetActive(true);
  second->SetActive(true);
  first->SetActive(false);
  EXPECT_EQ(sdk->calls, (std::vector<std::string>{"HideMRec MREC"})) << "hidden once, while any popup is up";
  // A popup can go by being destroyed as well as by being deactivated, and the cover must be
  // released either way. The frame lets the destruction take effect.
  engine::Destroy(second);
  test.Frames(1);
  EXPECT_EQ(sdk->Count("ShowMRec MREC"), 1) << "back when the last popup goes";

  // Asked for while covered: shown when uncovered. The banner asked for meanwhile wins.
  policy->ShowBanner(true);
  first->SetActive(true);
  policy->ShowMRec(true);
  sdk->calls.clear();
  first->SetActive(false);
  EXPECT_EQ(sdk->calls, (std::vector<std::string>{"ShowMRec MREC"}));
  // The last request made under the cover decides what returns. The MREC was wanted before, the
  // banner is asked for now, so uncovering sends no call at all.
  first->SetActive(true);
  policy->ShowBanner(true);
  sdk->calls.clear();
  first->SetActive(false);
  EXPECT_TRUE(sdk->calls.empty()) << "the banner screen keeps its banner";
}

TEST_F(MySimpleAdControllerTest, ARewardedRequestIsReportedEvenWithNothingToShow) {
  StartPolicy();
  // With nothing ready the request must fail. The log is cleared as well, so the single
  // attribution line counted below belongs to this request.
  sdk->ready.clear();
  log.Clear();
  EXPECT_FALSE(policy->ShowRewardedAd("RandomDress", [] {}));
  EXPECT_EQ(log.Count("AppsFlyerManager: appsflyer disabled"), 1);
  // The refusal is returned at once, but its event is looked for after a frame.
  test.Frames(1);
  EXPECT_EQ(recorder->Count(Events::OnRewardedAdNotAvailable), 1);
  // Still true with no rewarded ad loaded, so this answer says nothing about whether one is ready.
  EXPECT_TRUE(policy->CanShowRewardedAd());
}

TEST_F(MySimpleAdControllerTest, LeavingTheDollEditorAsksThePolicyForAnInterstitial) {
  StartPolicy();
  test.Seconds(31);
  // The hook is called on a fresh object that was given no policy, so it has to find the running
  // one itself. The 0.6 seconds cover the usual half-second wait.
  SaveDataReporting().ShowInterAd("ExitDollBuild");
  test.Seconds(0.6);
  const auto* call = recorder->Last(Events::OnInterAdCall);
  ASSERT_TRUE(call);
  EXPECT_EQ(std::any_cast<std::string>(call->data), "ExitDollBuild");
}

TEST_F(MySimpleAdControllerTest, ACategoryChangePlaysTheLoadingAnimationOnlyWhenAnAdIsReady) {
  StartPolicy();
  test.Seconds(31);
  auto* feedbacks = engine::SceneObject::Create("AdLoading")->AddComponent<engine::FeedbackPlayer>();
  policy->feedbacks = feedbacks;
  // Starts with no ad ready: the request is still reported to attribution, but no interstitial
  // call follows.
  sdk->ready.clear();
  policy->ShowInterAdOnCategoryChange();
  test.Frames(2);
  EXPECT_EQ(recorder->Count(Events::OnInterAdCall), 0);
  EXPECT_EQ(log.Count("AppsFlyerManager: appsflyer disabled"), 1) << "no animation, no half-second wait";
  sdk->ready = {"INTER"};
  policy->ShowInterAdOnCategoryChange();
  // A few frames are enough here, where ShowInterAd needs half a second. The placement name comes
  // from the policy, as the caller passes none.
  test.Frames(3);
  const auto* call = recorder->Last(Events::OnInterAdCall);
  ASSERT_TRUE(call);
  EXPECT_EQ(std::any_cast<std::string>(call->data), "ChangeCategory");
}

}  // namespace
