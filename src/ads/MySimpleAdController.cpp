/*
 * Decides when the game's ad requests reach AdsManager and when they are held back. Requests pass
 * through here, some after a wait, and closing a full-screen ad comes back as a notification that
 * moves the unlock times of interstitials and app-open ads. The banner and MREC exclude each
 * other, and a count of covering popups together with the remembered MREC wish decides whether the
 * MREC is on screen.
 */
#include "ads/MySimpleAdController.h"

#include <algorithm>

#include "framework/GameSettings.h"
#include "framework/MainThreadDispatcher.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "services/attribution/AppsFlyerManager.h"
#include "services/consent/ConsentFlow.h"

namespace Kova::AdsManager {

using engine::Log;
using Attribution = Kova::AppsFlyerManager::AppsFlyerManager;

namespace {
// Real seconds between an interstitial request and the ad.
constexpr double kInterRequestDelay = 0.5;
// Game seconds after the return from the background before the app-open ad.
constexpr double kAppOpenOnReturnDelay = 0.5;
}  // namespace

engine::Routine MySimpleAdController::FirstFrame() {
  co_await AdController::FirstFrame();
  co_await ConsentFlow::ConsentFlow::WaitConsentFlowComplete();
  // Set after the consent wait, so time spent in that flow does not use up the countdown: with a
  // countdown of 30 and game time 12, interstitials unlock at 42.
  AdsManager::SetTimeToUnlockInterAd(engine::Time::time() + GameSettings::Instance().inter_ad_countdown);
  AdsManager::SetTimeToUnlockRewardedAd(0);
  AdsManager::ShowAppOpenAd();
}

// Answers for readiness only; the unlock times are not consulted here.
bool MySimpleAdController::CanShowAppOpenAd() { return AdsManager::IsAppOpenAdReady(); }
bool MySimpleAdController::CanShowInterAd() { return AdsManager::IsInterAdReady(); }
bool MySimpleAdController::CanShowRewardedAd() { return true; }

// The result says only that the request was started, not that an ad will appear.
bool MySimpleAdController::ShowInterAd(const std::string& placement, Action preShowAction) {
  StartRoutine(InterRequest(placement, std::move(preShowAction), kInterRequestDelay));
  return true;
}

// Takes its arguments by value because the routine outlives the caller's call; references could
// dangle after the wait.
engine::Routine MySimpleAdController::InterRequest(std::string placement, Action preShowAction, double delaySeconds) {
  // Real time, so the request still goes out while game time is stopped.
  co_await engine::WaitForSecondsRealtime{delaySeconds};
  // Reported whether or not an ad will show.
  Attribution::LogInterLogicGame();
  AdsManager::ShowInterAd(placement, std::move(preShowAction));
}

bool MySimpleAdController::ShowInterAdOnCategoryChange() {
  StartRoutine(CategoryChangeInter());
  return true;
}

engine::Routine MySimpleAdController::CategoryChangeInter() {
  engine::FeedbackPlayer* loading = feedbacks.get();
  // Decided once, before the animation, so that the notice shown here is also hidden at the end
  // even if readiness changes meanwhile.
  const bool announced = loading && AdsManager::IsInterAdReady();
  if (announced) {
    if (engine::SceneObject* notice = loadingNotice.get()) notice->SetActive(true);
    co_await loading->PlayRoutine();
  }
  // Made with or without the notice, so attribution hears of each category change.
  co_await InterRequest("ChangeCategory", {}, 0);
  if (!announced) co_return;
  // The display runs at the next drain: the notice gives way to the ad, not to the game.
  co_await engine::NextFrame{};
  // Fetched again because the notice may have been destroyed during the waits.
  if (engine::SceneObject* notice = loadingNotice.get()) notice->SetActive(false);
}

bool MySimpleAdController::ShowRewardedAd(const std::string& placement, Action successAction, Action preShowAction) {
  // Reported before the request, so a refused one counts too.
  Attribution::LogRewardedLogicGame();
  return AdsManager::ShowRewardedAd(placement, std::move(successAction), std::move(preShowAction));
}

void MySimpleAdController::ShowNativeAd(NativeAdView* view, Action onLoaded, Action onLoadFailed) {
  AdsManager::ShowNativeAd(view, std::move(onLoaded), std::move(onLoadFailed));
}

void MySimpleAdController::ShowBanner(bool isShow) {
  AdsManager::ShowBanner(isShow);
  if (!isShow) return;
  // Clearing the wish keeps the MREC from returning over the banner when the last popup closes.
  // Hiding the banner does not bring the MREC back.
  mrecWanted_ = false;
  AdsManager::ShowMRec(false);
}

void MySimpleAdController::ShowMRec(bool isShow) {
  mrecWanted_ = isShow;
  // A hide always goes through; a show while covered is only remembered, for CoverMRec to carry
  // out.
  if (!isShow || mrecCovers_ == 0) AdsManager::ShowMRec(isShow);
  if (isShow) AdsManager::ShowBanner(false);
}

void MySimpleAdController::CoverMRec(bool covered) {
  const bool wasCovered = mrecCovers_ > 0;
  // Popups can overlap, so they are counted: two opening and closing give 0, 1, 2, 1, 0, and only
  // the first and last steps touch the MREC. The floor at 0 absorbs a surplus release.
  mrecCovers_ = covered ? mrecCovers_ + 1 : std::max(0, mrecCovers_ - 1);
  const bool isCovered = mrecCovers_ > 0;
  if (wasCovered != isCovered && mrecWanted_) AdsManager::ShowMRec(!isCovered);
}

void MySimpleAdController::SkipAOA() { AdsManager::SkipAppOpenAdOnNextShowRequest(); }

// The events may come from a service callback: the new unlock time is set on the main
// thread, from the game time at which it runs.
void MySimpleAdController::LockInterAd() {
  Utilities::MainThreadDispatcher::RunOnMainThread([] {
    AdsManager::SetTimeToUnlockInterAd(engine::Time::time() + GameSettings::Instance().inter_ad_countdown);
  });
}

void MySimpleAdController::LockAppOpenAd() {
  Utilities::MainThreadDispatcher::RunOnMainThread([] {
    AdsManager::SetTimeToUnlockAppOpenAd(engine::Time::time() + GameSettings::Instance().appopen_ad_countdown);
  });
}

void MySimpleAdController::OnAppOpenAdClose(const Notification&) {
  Log::Info("AdScenario: OnAppOpenAdClose");
  LockAppOpenAd();
  LockInterAd();
}

void MySimpleAdController::OnInterAdClosed(const Notification&) {
  LockInterAd();
  LockAppOpenAd();
}

// Locks at the reward as well as at the close; each lock counts from its own moment, so the later
// one sets the end of the quiet period.
void MySimpleAdController::OnRewardedAdReceivedReward(const Notification&) {
  LockAppOpenAd();
  LockInterAd();
}

void MySimpleAdController::OnRewardedAdClosed(const Notification&) {
  LockAppOpenAd();
  LockInterAd();
}

void MySimpleAdController::OnApplicationPause(bool paused) {
  Log::Info(std::string("AdScenario: OnApplicationPause: ") + (paused ? "True" : "False"));
  if (!paused) StartRoutine(AppOpenOnReturn());
}

engine::Routine MySimpleAdController::AppOpenOnReturn() {
  // Game time, unlike the interstitial delay, so the request waits while game time is stopped.
  co_await engine::WaitForSeconds{kAppOpenOnReturnDelay};
  AdsManager::ShowAppOpenAd();
}

}  // namespace Kova::AdsManager
