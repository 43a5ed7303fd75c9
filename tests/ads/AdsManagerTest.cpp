// The ads manager over a scripted ad service: start-up after consent, the first loads, the
// back-off between failed loads, the readiness and unlock rules, the skip-next-app-open
// rule, rewarded ads with and without an ad, the reward before its event, revenue records,
// where the MREC is created, and callbacks from several threads at once.
#include <atomic>
#include <functional>
#include <thread>

#include "AdsFixture.h"
#include "framework/ads/AdReportInfo.h"

using Kova::AdsManager::AdReportInfo;
using engine::sdk::MediationAdInfo;
using engine::sdk::MediationErrorInfo;

namespace {

// Runs the ads manager against a scripted ad service and checks three traces: the calls the
// service received (sdk->calls), the events the recorder heard, and the log. A test usually brings
// the manager up with StartReady, lists the loaded units in sdk->ready, asks for ads through the
// static AdsManager functions, and plays the service's answers with sdk->OnWorker. Those answers
// and accepted full-screen displays are checked after test.Frames has let the main thread drain
// its queue, so a Frames call between an action and its expectation is part of the test. Timed
// checks read engine::Time and allow a few hundredths of a second, since time moves in frames.
class AdsManagerTest : public AdsFixture {};

TEST_F(AdsManagerTest, StartsTheServiceOnlyAfterConsentThenPostsReadyOnce) {
  home->SetActive(true);
  test.Seconds(3);
  EXPECT_TRUE(sdk->calls.empty()) << "no request before the consent flow completes";
  // Consent arrives three seconds after the home object went active, so the start has to be
  // noticed later; it is given 1.1 s. Tests that complete consent first need just a frame.
  CompleteConsent();
  test.Seconds(1.1);
  // The whole list is compared, so the key must be set before initialisation, and no view may be
  // created and no ad loaded until the service has answered.
  ASSERT_EQ(sdk->calls, (std::vector<std::string>{"SetSdkKey", "InitializeSdk"}));
  EXPECT_TRUE(mediation->sceneObject().activeSelf());
  EXPECT_EQ(mediation->InterAdUnitId(), "INTER");
  EXPECT_EQ(manager->GetManagerStatus(), Kova::Utilities::ManagerStatus::Starting);

  sdk->FinishInitialization();
  test.Frames(2);
  EXPECT_TRUE(log.Contains("AdsMediation: MAX SDK Initialized"));
  EXPECT_EQ(sdk->Count("CreateBanner BANNER"), 1);
  EXPECT_EQ(sdk->Count("CreateMRec MREC"), 1);
  EXPECT_EQ(sdk->bannerBackground, engine::Color::Clear());
  EXPECT_EQ(recorder->Count(Events::OnAdsManagerReady), 1);
  EXPECT_EQ(manager->GetManagerStatus(), Kova::Utilities::ManagerStatus::Finished);
  EXPECT_TRUE(log.Contains("AdsManager was finished"));
}

// CreateMRec (a named position) and CreateMRecAt (a point) are alternatives: this test and the
// next check that one is called and the other is not, since calling both would create two views
// for one unit.
TEST_F(AdsManagerTest, TheMRecIsCreatedAtItsPosition) {
  mediation->mRecPosition = engine::sdk::AdViewPosition::BottomCenter;
  StartReady();
  EXPECT_EQ(sdk->mrecPosition, engine::sdk::AdViewPosition::BottomCenter);
  EXPECT_EQ(sdk->Count("CreateMRecAt MREC"), 0);
}

TEST_F(AdsManagerTest, ACustomMRecPointWinsOverThePosition) {
  mediation->isCustomMRecPos = true;
  mediation->mRecCustomPos[0] = 40;
  mediation->mRecCustomPos[1] = 300;
  StartReady();
  EXPECT_EQ(sdk->Count("CreateMRec MREC"), 0) << "the position is ignored";
  EXPECT_EQ(sdk->Count("CreateMRecAt MREC"), 1);
  EXPECT_EQ(sdk->mrecAt, (std::pair<float, float>{40, 300}));
}

TEST_F(AdsManagerTest, TheServiceGetsThePlayersPersonalisedAdsChoice) {
  for (bool personalised : {false, true}) {
    consent->canShowPersonalizedAds = personalised;
    // The opposite value is planted first, so an Initialize that never passed the choice on would
    // fail in both rounds instead of matching by luck.
    sdk->hasUserConsent = !personalised;
    mediation->Initialize({});
    EXPECT_EQ(sdk->hasUserConsent, personalised);
  }
}

TEST_F(AdsManagerTest, WithoutAMediationNothingStarts) {
  manager->adsMediation = nullptr;
  CompleteConsent();
  home->SetActive(true);
  test.Seconds(2);
  // The manager has to report the null mediation and stop there; no ready event is posted, so a
  // listener needs its own limit on how long it waits.
  EXPECT_TRUE(log.Contains("AdsManager: adsMediation is null"));
  EXPECT_TRUE(sdk->calls.empty());
  EXPECT_EQ(recorder->Count(Events::OnAdsManagerReady), 0);
}

TEST_F(AdsManagerTest, WaitingLoadRoutinesLogEachReadinessCheck) {
  CompleteConsent();
  home->SetActive(true);
  test.Frames(1);
  // Start-up may already have logged readiness checks; clearing them leaves only those of the
  // three routines started below.
  log.Clear();
  manager->StartRoutine(manager->LoadInterAd());
  manager->StartRoutine(manager->LoadRewardedAd());
  manager->StartRoutine(manager->LoadAppOpenAd());
  // The service has not answered, so the routines keep waiting. Checks fall at 0, 1 and 2 s, and 3
  // routines times 3 checks give 9 lines; the extra 0.05 s takes in the check at 2 s without
  // reaching the one at 3 s.
  test.Seconds(2.05);
  EXPECT_EQ(log.Count("AdsManager:IsAdsReady: False"), 9) << "three routines, at once and at 1 s and 2 s";
}

TEST_F(AdsManagerTest, FirstAppOpenLoadComesOneFrameAfterReadyTheOthersOneSecondLater) {
  StartReady();
  // StartReady ran the frame that delivered the completion and one more.
  EXPECT_EQ(sdk->Count("LoadAppOpenAd APPOPEN"), 1);
  EXPECT_EQ(sdk->Count("LoadInterstitial INTER"), 0);
  // The reference is taken after StartReady returns. With no failures counted, the retry delay is
  // 0 for app-open ads and 1 s for the other two, which is why one load has already been requested
  // here and the others have not.
  const double ready = engine::Time::time();
  ASSERT_TRUE(StepUntilCalled("LoadInterstitial INTER", 1, 2));
  EXPECT_NEAR(engine::Time::time() - ready, 1, 0.05);
  EXPECT_EQ(sdk->Count("LoadRewardedAd REWARDED"), 1);
}

// After the nth failure in a row the next request waits 2 to the power n seconds, capped at 64:
// failure 1 gives 2 s, failure 5 gives 32 s, and failures 6 and later give 64 s. Nine requests
// yield the eight gaps compared below.
TEST_F(AdsManagerTest, FailedLoadsBackOffUpTo64SecondsAndASuccessResetsTheWait) {
  StartReady();
  const MediationErrorInfo noFill{204, "No fill", "none"};
  std::vector<double> requestedAt;
  for (int n = 1; n <= 9; ++n) {
    // The 70 s limit is above the longest wait of 64 s, so running out of time means the request
    // did not come.
    ASSERT_TRUE(StepUntilCalled("LoadInterstitial INTER", n, 70)) << "request " << n;
    requestedAt.push_back(engine::Time::time());
    sdk->OnWorker([&] { sdk->Interstitial.OnAdLoadFailedEvent.Fire("INTER", noFill); });
  }
  const double expected[] = {2, 4, 8, 16, 32, 64, 64, 64};
  for (int i = 0; i < 8; ++i) EXPECT_NEAR(requestedAt[i + 1] - requestedAt[i], expected[i], 0.06) << "gap " << i;
  // The ninth failure was fired after the last step of the loop, so it needs a frame of its own
  // before the count can reach 9.
  test.Frames(1);
  EXPECT_EQ(recorder->Count(Events::OnInterAdLoadFailed), 9);
  EXPECT_TRUE(log.Contains(R"(AdsManager:OnInterAdLoadFailedEvent: {"AdLoadFailureInfo":"none","Code":204,"Message":"No fill"})"));

  // The tenth request follows the ninth failure after another 64 s; only then does a load succeed.
  // Success sets the counter to 0, and 2 to the power 0 gives the delay of 1 s.
  ASSERT_TRUE(StepUntilCalled("LoadInterstitial INTER", 10, 70));
  sdk->OnWorker([&] { sdk->Interstitial.OnAdLoadedEvent.Fire("INTER", MediationAdInfo{}); });
  test.Frames(1);
  EXPECT_EQ(manager->interRetryAttempt, 0);
  EXPECT_EQ(manager->GetInterRetryDelay(), 1);
}

TEST_F(AdsManagerTest, AppOpenBackOffStartsWithoutAWait) {
  struct Case {
    int attempt;
    int appOpen;
    int others;
  };
  // The two columns differ only at attempt 0, where the app-open ad does not wait. Attempt 5 is
  // the last below the cap (32) and attempt 6 meets it (64). Attempt 40 checks that the cap holds
  // for a large counter: 2 to the power 40 would not fit a 32-bit int.
  for (Case c : {Case{0, 0, 1}, Case{1, 2, 2}, Case{5, 32, 32}, Case{6, 64, 64}, Case{40, 64, 64}}) {
    manager->appOpenAdRetryAttempt = manager->interRetryAttempt = manager->rewardedAdRetryAttempt = c.attempt;
    EXPECT_EQ(manager->GetAppOpenAdRetryDelay(), c.appOpen) << c.attempt;
    EXPECT_EQ(manager->GetInterRetryDelay(), c.others) << c.attempt;
    EXPECT_EQ(manager->GetRewardedAdRetryDelay(), c.others) << c.attempt;
  }
}

TEST_F(AdsManagerTest, AnUnlockTimeEqualToNowAllowsOnlyTheAppOpenAd) {
  StartReady();
  sdk->ready = {"APPOPEN", "INTER", "REWARDED"};
  const double now = engine::Time::time();
  // All three unlock times equal the current time, which separates the two comparisons: the
  // app-open ad is allowed from that moment on, the interstitial and the rewarded ad only after
  // it. One frame later the clock has moved on and those two are allowed as well.
  AdsManager::SetTimeToUnlockAppOpenAd(now);
  AdsManager::SetTimeToUnlockInterAd(now);
  AdsManager::SetTimeToUnlockRewardedAd(now);
  EXPECT_TRUE(AdsManager::IsAppOpenAdReady());
  EXPECT_FALSE(AdsManager::IsInterAdReady());
  EXPECT_FALSE(AdsManager::IsRewardedAdReady());
  test.Frames(1);
  EXPECT_TRUE(AdsManager::IsInterAdReady());
  EXPECT_TRUE(AdsManager::IsRewardedAdReady());
  // A passed unlock time is not enough: the unit must also be loaded.
  sdk->ready.clear();
  EXPECT_FALSE(AdsManager::IsAppOpenAdReady()) << "nothing loaded";
}

TEST_F(AdsManagerTest, AFullScreenAdHoldsTheScreenFromItsRequestAndSkipsNoLaterReturn) {
  StartReady();
  sdk->ready = {"APPOPEN", "INTER", "REWARDED"};
  bool before = false;
  // Acceptance and display are two steps. The call returns true and takes the screen at once,
  // while the callback and the service's show call run at the next drain.
  EXPECT_TRUE(AdsManager::ShowInterAd("ExitDollBuild", [&] { before = true; }));
  EXPECT_EQ(sdk->Count("ShowInterstitial INTER"), 0) << "the display waits for the next drain";
  EXPECT_TRUE(AdsManager::IsSkipAppOpenAdOnNextShowRequest());
  // Asked for in the same frame, before the display ran: the first request holds the ad.
  EXPECT_FALSE(AdsManager::ShowInterAd("ShowUiMain"));
  EXPECT_FALSE(AdsManager::ShowRewardedAd("RandomDress", [] {}));
  EXPECT_FALSE(AdsManager::ShowAppOpenAd());
  EXPECT_TRUE(log.Contains("AdsManager:ShowAppOpenAd: not ready"));
  test.Frames(1);
  EXPECT_TRUE(before);
  EXPECT_EQ(sdk->Count("ShowInterstitial INTER"), 1);
  EXPECT_EQ(recorder->Count(Events::OnInterAdCall), 1);
  // The refused requests must not have been queued for later either.
  EXPECT_EQ(sdk->Count("ShowRewardedAd REWARDED") + sdk->Count("ShowAppOpenAd APPOPEN"), 0);
  EXPECT_FALSE(AdsManager::ShowAppOpenAd()) << "the interstitial is still on screen";

  // The desktop never sends the app away for the ad: the flag it set must not outlive it.
  sdk->OnWorker([&] { sdk->Interstitial.OnAdHiddenEvent.Fire("INTER", {}); });
  // The hidden event has to give back the screen and clear the skip flag; if either stayed, the
  // app-open request below would be refused.
  test.Frames(1);
  EXPECT_FALSE(manager->IsFullScreenAdUp());
  EXPECT_TRUE(AdsManager::ShowAppOpenAd());
  test.Frames(1);
  EXPECT_EQ(sdk->Count("ShowAppOpenAd APPOPEN"), 1);
}

TEST_F(AdsManagerTest, EveryWayAFullScreenAdEndsFreesTheScreen) {
  StartReady();
  using Show = std::function<bool()>;
  struct Case {
    const char* name;
    Show show;
    engine::sdk::MediationAdEvents* events;
    const char* unit;
    bool failed;
  };
  const Case cases[] = {
      {"interstitial closed", [] { return AdsManager::ShowInterAd("p"); }, &sdk->Interstitial, "INTER", false},
      {"interstitial failed", [] { return AdsManager::ShowInterAd("p"); }, &sdk->Interstitial, "INTER", true},
      {"rewarded closed", [] { return AdsManager::ShowRewardedAd("p", [] {}); }, &sdk->Rewarded, "REWARDED", false},
      {"rewarded failed", [] { return AdsManager::ShowRewardedAd("p", [] {}); }, &sdk->Rewarded, "REWARDED", true},
      {"app-open closed", [] { return AdsManager::ShowAppOpenAd(); }, &sdk->AppOpen, "APPOPEN", false},
      {"app-open failed", [] { return AdsManager::ShowAppOpenAd(); }, &sdk->AppOpen, "APPOPEN", true},
  };
  // The rows share one manager, so they also check each other: a screen still held after one row
  // would make the next row's c.show() return false.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    sdk->ready = {"APPOPEN", "INTER", "REWARDED"};
    ASSERT_TRUE(c.show());
    // The display has to run before its end is reported, so the request gets its frame first.
    test.Frames(1);
    EXPECT_TRUE(manager->IsFullScreenAdUp());
    sdk->OnWorker([&] {
      if (c.failed) c.events->OnAdDisplayFailedEvent.Fire(c.unit, {-4205, "failed", "x"}, {});
      else c.events->OnAdHiddenEvent.Fire(c.unit, {});
    });
    test.Frames(1);
    EXPECT_FALSE(manager->IsFullScreenAdUp());
    EXPECT_FALSE(AdsManager::IsSkipAppOpenAdOnNextShowRequest());
  }
  // A rewarded ad gone before its display ran is never shown, and nothing reports on it.
  ASSERT_TRUE(AdsManager::ShowRewardedAd("p", [] {}));
  sdk->ready.clear();
  test.Frames(1);
  // The count of 2 comes from the two rewarded rows of the table. The third request was accepted
  // while the unit was loaded, but its unit was gone at the drain. Since no closing or failure
  // callback follows, the manager has to release the screen by itself.
  EXPECT_EQ(sdk->Count("ShowRewardedAd REWARDED"), 2);
  EXPECT_FALSE(manager->IsFullScreenAdUp());
}

TEST_F(AdsManagerTest, AFailedServiceStartIsReportedAndStartedAgainOnABackOff) {
  CompleteConsent();
  home->SetActive(true);
  test.Frames(1);
  // Plays one answer to an InitializeSdk call, success or failure, and runs two frames so that its
  // effects can be checked at once.
  auto answer = [&](bool ok) {
    sdk->OnWorker([&] { sdk->OnSdkInitializedEvent.Fire({ok}); });
    test.Frames(2);
  };
  answer(false);
  EXPECT_FALSE(log.Contains("AdsMediation: MAX SDK Initialized"));
  EXPECT_TRUE(log.Contains("AdsMediation: MAX SDK initialisation failed; starting it again in 1 s"));
  // Ready is posted on the first answer even though it is a failure. The later success must not
  // post it again, which the same count of 1 checks further down.
  EXPECT_EQ(recorder->Count(Events::OnAdsManagerReady), 1) << "the loading screen does not wait for the retries";
  EXPECT_EQ(sdk->Count("CreateBanner BANNER"), 0);
  // Asked for while no banner view exists, so the request has to be remembered across the failed
  // starts.
  AdsManager::ShowBanner(true);

  double failedAt = engine::Time::time();
  ASSERT_TRUE(StepUntilCalled("InitializeSdk", 2, 3));
  EXPECT_NEAR(engine::Time::time() - failedAt, 1, 0.06);
  answer(false);
  EXPECT_TRUE(log.Contains("starting it again in 2 s"));
  failedAt = engine::Time::time();
  ASSERT_TRUE(StepUntilCalled("InitializeSdk", 3, 3));
  EXPECT_NEAR(engine::Time::time() - failedAt, 2, 0.06);
  answer(true);
  EXPECT_TRUE(log.Contains("AdsMediation: MAX SDK Initialized"));
  EXPECT_EQ(sdk->Count("CreateBanner BANNER"), 1);
  EXPECT_EQ(sdk->calls.back(), "ShowBanner BANNER") << "the banner asked for meanwhile shows once the views exist";
  EXPECT_EQ(recorder->Count(Events::OnAdsManagerReady), 1);
  // The waits so far were 1 s and 2 s; five seconds would also take in a next one of 4 s, so a
  // retry left running would show up as a fourth call.
  test.Seconds(5);
  EXPECT_EQ(sdk->Count("InitializeSdk"), 3) << "a started service is not started again";
}

TEST_F(AdsManagerTest, AnInterstitialThatIsNotReadyPostsNothing) {
  StartReady();
  EXPECT_FALSE(AdsManager::ShowInterAd("ExitDollBuild"));
  test.Frames(1);
  EXPECT_EQ(recorder->Count(Events::OnInterAdCall), 0);
  // A refused request must leave the flag unset, or the next app-open ad would be skipped for an
  // interstitial that was never shown.
  EXPECT_FALSE(AdsManager::IsSkipAppOpenAdOnNextShowRequest());
}

// Unlike an interstitial, a rewarded request with nothing loaded still posts its call event. The
// not-available event carries the caller's success action as its data, so a listener can run it by
// other means.
TEST_F(AdsManagerTest, RewardedWithNothingLoadedPostsTheCallThenNotAvailableWithTheCallback) {
  StartReady();
  int granted = 0;
  EXPECT_FALSE(AdsManager::ShowRewardedAd("UnlockCategory", [&] { ++granted; }));
  test.Frames(1);
  const auto names = recorder->Names();
  // Keeps end() - 2 valid; only the last two names are compared because start-up has already
  // posted events of its own.
  ASSERT_GE(names.size(), 2u);
  EXPECT_EQ(std::vector<std::string>(names.end() - 2, names.end()),
            (std::vector<std::string>{"OnRewardedAdCall", "OnRewardedAdNotAvailable"}));
  EXPECT_EQ(sdk->Count("ShowRewardedAd REWARDED"), 0);
  const auto* notAvailable = recorder->Last(Events::OnRewardedAdNotAvailable);
  // The pointer form of any_cast gives null on a type mismatch instead of throwing, and it matches
  // the exact type: the data must hold a std::function<void()>, not the caller's bare lambda.
  const auto* retry = std::any_cast<std::function<void()>>(&notAvailable->data);
  ASSERT_TRUE(retry && *retry);
  (*retry)();
  EXPECT_EQ(granted, 1) << "the caller's own success action";
}

TEST_F(AdsManagerTest, TheRewardRunsBeforeItsEventAndOnlyWhenGranted) {
  StartReady();
  sdk->ready = {"REWARDED"};
  std::vector<std::string> sequence;
  // The recorder appends event names to the same list the reward action writes to, which makes the
  // order between the two visible.
  recorder->sequence = &sequence;
  ASSERT_TRUE(AdsManager::ShowRewardedAd("UnlockItem", [&] { sequence.push_back("reward action"); }));
  test.Frames(1);
  EXPECT_EQ(sdk->Count("ShowRewardedAd REWARDED"), 1);
  // The three callbacks are fired back to back before the main thread runs, so their order has to
  // survive the queue. The action comes before the received-reward event, so listeners of that
  // event find the reward already given.
  sdk->OnWorker([&] {
    sdk->Rewarded.OnAdDisplayedEvent.Fire("REWARDED", MediationAdInfo{});
    sdk->Rewarded.OnAdReceivedRewardEvent.Fire("REWARDED", {"reward", 3}, MediationAdInfo{});
    sdk->Rewarded.OnAdHiddenEvent.Fire("REWARDED", MediationAdInfo{});
  });
  test.Frames(2);
  const std::vector<std::string> expected{"OnRewardedAdCall", "OnRewardedAdShowSuccess", "reward action", "OnRewardedAdReceivedReward",
                                          "OnRewardedAdClosed"};
  EXPECT_EQ(sequence, expected);
  const auto* reward = recorder->Last(Events::OnRewardedAdReceivedReward);
  EXPECT_EQ(std::any_cast<AdReportInfo>(reward->data).adUnitId, "REWARDED");

  sequence.clear();
  sdk->ready = {"REWARDED"};
  ASSERT_TRUE(AdsManager::ShowRewardedAd("UnlockItem", [&] { sequence.push_back("second action"); }));
  test.Frames(1);
  // Hidden without a received-reward callback is how an ad closed early looks, and the pending
  // action must then not run.
  sdk->OnWorker([&] { sdk->Rewarded.OnAdHiddenEvent.Fire("REWARDED", MediationAdInfo{}); });
  test.Frames(2);
  EXPECT_EQ(std::count(sequence.begin(), sequence.end(), "second action"), 0) << "closed early: no reward";
}

TEST_F(AdsManagerTest, APaidEventBecomesARevenueRecordInTheManagersCurrency) {
  StartReady();
  // The ad info below holds an amount but no currency; the record's currency is taken from the
  // manager.
  manager->currencyCode = "EUR";
  MediationAdInfo ad{"INTER", "INTER", "house", "", 0.0042, "exact"};
  sdk->OnWorker([&] { sdk->Interstitial.OnAdRevenuePaidEvent.Fire("INTER", ad); });
  test.Frames(1);
  const auto* heard = recorder->Last(Events::OnInterAdImpression);
  ASSERT_TRUE(heard);
  // Casting to a const reference reads the report inside the notification without copying it, and
  // throws if the data has another type.
  const auto& report = std::any_cast<const AdReportInfo&>(heard->data);
  ASSERT_TRUE(report.adRevenueInfo);
  EXPECT_FALSE(report.errorInfo);
  const auto& revenue = *report.adRevenueInfo;
  EXPECT_EQ(revenue.AdPlatform, "AppLovin");
  EXPECT_EQ(revenue.AdSource, "house");
  EXPECT_EQ(revenue.AdUnitName, "INTER");
  EXPECT_EQ(revenue.AdFormat, "INTER");
  EXPECT_DOUBLE_EQ(revenue.Value, 0.0042);
  EXPECT_EQ(revenue.Currency, "EUR");
  EXPECT_EQ(revenue.RevenuePrecision, "exact");
  EXPECT_TRUE(log.Contains("AdsManager:OnInterImpressionEvent: INTER"));
}

TEST_F(AdsManagerTest, ShowFailuresReloadAtOnceWithTheCounterUnchanged) {
  StartReady();
  // Lets the first interstitial load, due one second after ready, happen before the count is
  // taken.
  test.Seconds(1.1);
  const int before = sdk->Count("LoadInterstitial INTER");
  sdk->OnWorker([&] { sdk->Interstitial.OnAdDisplayFailedEvent.Fire("INTER", {-24, "not ready", "x"}, {}); });
  // With the counter still at 0 the delay is 1 s, so the reload falls inside this window. Had the
  // display failure been counted like a failed load, the delay would be 2 s and the reload would
  // be missed here.
  test.Seconds(1.1);
  EXPECT_EQ(sdk->Count("LoadInterstitial INTER"), before + 1);
  EXPECT_EQ(manager->interRetryAttempt, 0);
  EXPECT_EQ(recorder->Count(Events::OnInterAdShowFailed), 1);
}

TEST_F(AdsManagerTest, ABannerAskedForBeforeReadinessShowsOnceTheAdsAreReady) {
  CompleteConsent();
  home->SetActive(true);
  test.Frames(1);
  AdsManager::ShowBanner(true);
  AdsManager::ShowBanner(true);
  // The second request finds the first one's routine still waiting and must not add another; the
  // single ShowBanner call checked later confirms it.
  EXPECT_TRUE(manager->showBannerRoutine.IsRunning());
  AdsManager::ShowMRec(true);
  AdsManager::ShowMRec(false);  // cancels the waiting MREC
  EXPECT_FALSE(manager->showMRecRoutine);
  test.Seconds(1.5);
  EXPECT_EQ(sdk->Count("ShowBanner BANNER"), 0);
  sdk->FinishInitialization();
  test.Seconds(1.1);
  EXPECT_EQ(sdk->Count("ShowBanner BANNER"), 1) << "one routine for both requests";
  EXPECT_EQ(sdk->Count("ShowMRec MREC"), 0);
  // The finished routine's handle is emptied, so it no longer stands for a pending request.
  EXPECT_FALSE(manager->showBannerRoutine);

  AdsManager::ShowMRec(true);
  EXPECT_EQ(sdk->Count("ShowMRec MREC"), 1) << "ready: shown within the call";
  EXPECT_FALSE(manager->showMRecRoutine);
  EXPECT_TRUE(log.Contains("AdsManager:ShowMRec: True"));
}

TEST_F(AdsManagerTest, AClickOnTheBannerOrMRecSkipsTheNextAppOpenAd) {
  StartReady();
  for (auto* events : {&sdk->Banner, &sdk->MRec}) {
    sdk->ready = {"APPOPEN"};
    // The unit id "u" matches no configured unit: the click is attributed by the event group it
    // came through, not by the id.
    sdk->OnWorker([&] { events->OnAdClickedEvent.Fire("u", MediationAdInfo{}); });
    test.Frames(1);
    // One click skips one ad: the first request is refused and uses up the skip, so the second, in
    // the same frame, is accepted.
    EXPECT_FALSE(AdsManager::ShowAppOpenAd());
    EXPECT_TRUE(AdsManager::ShowAppOpenAd());
    test.Frames(1);
    // Closing the ad frees the screen; otherwise the MREC round would be refused because of the ad
    // still up, not because of its click.
    sdk->OnWorker([&] { sdk->AppOpen.OnAdHiddenEvent.Fire("APPOPEN", MediationAdInfo{}); });
    test.Frames(1);
  }
  EXPECT_EQ(recorder->Count(Events::OnBannerAdClick), 1);
  EXPECT_EQ(recorder->Count(Events::OnMRecAdClick), 1);
}

TEST_F(AdsManagerTest, BannerLoadsAndFailuresPostOneEventEach) {
  StartReady();
  sdk->OnWorker([&] {
    sdk->Banner.OnAdLoadedEvent.Fire("BANNER", MediationAdInfo{});
    sdk->Banner.OnAdLoadFailedEvent.Fire("BANNER", {204, "No fill", ""});
    sdk->MRec.OnAdRevenuePaidEvent.Fire("MREC", MediationAdInfo{"MREC", "MREC", "house", "", 0.0009, "exact"});
  });
  test.Frames(1);
  EXPECT_EQ(recorder->Count(Events::OnBannerAdLoadSuccess), 1);
  EXPECT_EQ(recorder->Count(Events::OnBannerAdLoadFailed), 1);
  EXPECT_EQ(recorder->Count(Events::OnMRecAdImpression), 1);
  // Only the start of the logged record is matched, up to its first field.
  EXPECT_TRUE(log.Contains(R"(AdsManager:OnMRecAdImpressionEvent: {"AdFormat":"MREC")"));
}

// Callbacks arriving from several service threads at once all reach the main thread, each once.
TEST_F(AdsManagerTest, CallbacksFromSeveralThreadsAtOnce_Threads) {
  StartReady();
  // Odd threads click interstitials and even ones rewarded ads, so each kind gets 6 / 2 * 40 = 120
  // callbacks.
  constexpr int kThreads = 6, kEach = 40;
  // Holds the threads back until all have been created, so that their posts overlap instead of
  // running one thread after another.
  std::atomic<bool> go{false};
  std::vector<std::thread> threads;
  // The thread number is captured by value because the loop variable changes while the threads
  // run; the rest is shared by reference and outlives them thanks to the join below.
  for (int t = 0; t < kThreads; ++t)
    threads.emplace_back([&, t] {
      while (!go) std::this_thread::yield();
      for (int i = 0; i < kEach; ++i) {
        auto& events = t % 2 ? sdk->Interstitial : sdk->Rewarded;
        events.OnAdClickedEvent.Fire(t % 2 ? "INTER" : "REWARDED", MediationAdInfo{});
      }
    });
  go = true;
  for (int i = 0; i < 3; ++i) test.Frames(1);  // the main thread drains while they post
  // Joining comes before the last frames: once all threads have ended nothing more can be posted,
  // so those frames drain what is left and the counts are final.
  for (auto& thread : threads) thread.join();
  test.Frames(2);
  EXPECT_EQ(recorder->Count(Events::OnInterAdClicked), kThreads / 2 * kEach);
  EXPECT_EQ(recorder->Count(Events::OnRewardedAdClicked), kThreads / 2 * kEach);
}

}  // namespace
