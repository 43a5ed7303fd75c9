/*
 * Connects the game's static ad calls to the mediation and its callbacks. Loader waits for
 * consent, attaches the handlers and initializes the mediation; OnMediationInitialized then sets
 * isAdsReady and starts a load routine for each full-screen kind. A show call must pass that
 * kind's ReadyNow check, then reserves the screen through fullScreenAdUp_ and queues the display.
 * The close and show-failed handlers free the screen and start the next load, while a failed load
 * raises the retry count that sets the next wait. Banner and MREC views take no reservation: a
 * routine waits for readiness and then shows them.
 */
#include "ads/AdsManager.h"

#include <algorithm>
#include <any>

#include <nlohmann/json.hpp>

#include "framework/MainThreadDispatcher.h"
#include "framework/ads/AdReportInfo.h"
#include "framework/ads/IAdsManagerObserver.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "services/consent/ConsentFlow.h"

namespace Kova::AdsManager {

using engine::Log;
using Events = IAdsManagerObserver::Events;
using Utilities::MainThreadDispatcher;

namespace {

// The nested pairs become one JSON object. nlohmann::json keeps its keys sorted by default, so the
// log shows AdLoadFailureInfo, Code, Message, whatever the order written here.
std::string ErrorJson(const AdErrorInfo& e) {
  return nlohmann::json{{"Code", e.Code}, {"Message", e.Message}, {"AdLoadFailureInfo", e.AdLoadFailureInfo}}.dump();
}

// Used for the optional record line in ReportImpression, after the currency has been filled in.
// The keys come out sorted by name here too, starting with AdFormat and ending with Value.
std::string RevenueJson(const AdRevenueInfo& r) {
  return nlohmann::json{{"AdPlatform", r.AdPlatform}, {"AdSource", r.AdSource},   {"AdUnitName", r.AdUnitName},
                        {"AdFormat", r.AdFormat},     {"Value", r.Value},         {"Currency", r.Currency},
                        {"Placement", r.Placement},   {"RevenuePrecision", r.RevenuePrecision}}
      .dump();
}

// Two to the power of the attempt, with the attempt capped at max. With max 6, attempt 3 gives 8
// and attempt 9 gives 64. The clamp keeps the shift within 0 to 30, so a negative count gives 1
// and a large configured max cannot shift past what an int can hold.
int Backoff(std::int32_t attempt, std::int32_t max) { return 1 << std::clamp(std::min(max, attempt), 0, 30); }

// Both views are copied into strings first, because a std::string and a std::string_view cannot be
// joined with + before C++26.
std::string Line(std::string_view prefix, std::string_view tail) { return std::string(prefix) + std::string(tail); }

}  // namespace

// ---- class-level operations ----

Utilities::NotificationCenter* AdsManager::NotificationCenter() {
  AdsManager* manager = Existing();
  // Existing() may find no manager while the manager's object is still hidden, so the scenes are
  // searched as well. HasCurrent() comes first because Current() is used only when there is an
  // engine.
  if (!manager && engine::Engine::HasCurrent()) manager = engine::Engine::Current().Scenes().FindObjectOfType<AdsManager>(true);
  return manager ? manager->_notificationCenter.get() : nullptr;
}

// The fallback equals the default of the currencyCode field, so callers see the same currency
// before and after a manager appears, unless the field was changed.
std::string AdsManager::CurrencyCode() {
  AdsManager* manager = Existing();
  return manager ? manager->currencyCode : "USD";
}

bool AdsManager::IsAppOpenAdReady() {
  AdsManager* m = Existing();
  return m && m->AppOpenReadyNow();
}

bool AdsManager::ShowAppOpenAd(Action preShowAction) {
  AdsManager* m = Existing();
  if (!m) return false;
  if (!m->AppOpenReadyNow()) {
    Log::Info("AdsManager:ShowAppOpenAd: not ready");
    // The skip flag covers one request, so a refusal uses it up. With the flag set and an ad
    // loaded, the first request fails in AppOpenReadyNow and clears the flag here; the second can
    // then pass, if the unlock time has come and no full-screen ad is up.
    m->skipAppOpenAdOnNextShowRequest = false;
    return false;
  }
  Log::Info("AdsManager:ShowAppOpenAd: ready to show");
  // The readiness check is passed along with the show method, because the display runs later and
  // QueueDisplay has to ask again at that point.
  m->QueueDisplay(std::move(preShowAction), &AdsMediation::IsAppOpenAdReady, &AdsMediation::ShowAppOpenAd);
  m->skipAppOpenAdOnNextShowRequest = false;
  return true;
}

// The flag lasts until the next ShowAppOpenAd call or until a full-screen ad closes or fails to
// show, whichever comes first. With no manager the request is dropped, not remembered.
void AdsManager::SkipAppOpenAdOnNextShowRequest() {
  if (AdsManager* m = Existing()) m->skipAppOpenAdOnNextShowRequest = true;
}

bool AdsManager::IsSkipAppOpenAdOnNextShowRequest() {
  AdsManager* m = Existing();
  return m && m->skipAppOpenAdOnNextShowRequest;
}

// The time is compared with engine::Time::time(), so pass an absolute game time, not a duration:
// to block for 30 seconds, pass the current time plus 30.
void AdsManager::SetTimeToUnlockAppOpenAd(double gameTime) {
  if (AdsManager* m = Existing()) m->timeToUnlockAppOpenAd = gameTime;
}

double AdsManager::GetTimeToUnlockAppOpenAd() {
  AdsManager* m = Existing();
  return m ? m->timeToUnlockAppOpenAd : 0;
}

// An empty result means there is no manager or no mediation. The other unit id getters follow the
// same pattern.
std::string AdsManager::GetAppOpenAdUnitId() {
  AdsManager* m = Existing();
  AdsMediation* mediation = m ? m->adsMediation.get() : nullptr;
  return mediation ? mediation->AppOpenAdUnitId() : std::string();
}

bool AdsManager::IsInterAdReady() {
  AdsManager* m = Existing();
  return m && m->InterReadyNow();
}

bool AdsManager::ShowInterAd(const std::string& placement, Action preShowAction) {
  Log::Info("AdsManager:ShowInterAd");
  AdsManager* m = Existing();
  if (!m || !m->InterReadyNow()) return false;
  Log::Info("AdsManager:ShowInterAd: ready to show");
  // Posted only once the ad has passed the readiness check, so refused requests leave no call
  // event. ShowRewardedAd differs: it posts its call event before checking.
  m->Post(Events::OnInterAdCall, placement);
  // Keeps an app-open ad from following the interstitial when the player comes back to the game.
  // If no app-open request uses the flag up, ReleaseFullScreen clears it when this ad ends.
  m->skipAppOpenAdOnNextShowRequest = true;
  m->QueueDisplay(std::move(preShowAction), &AdsMediation::IsInterAdReady, &AdsMediation::ShowInterAd);
  return true;
}

void AdsManager::SetTimeToUnlockInterAd(double gameTime) {
  if (AdsManager* m = Existing()) m->timeToUnlockInterAd = gameTime;
}

double AdsManager::GetTimeToUnlockInterAd() {
  AdsManager* m = Existing();
  return m ? m->timeToUnlockInterAd : 0;
}

std::string AdsManager::GetInterAdUnitId() {
  AdsManager* m = Existing();
  AdsMediation* mediation = m ? m->adsMediation.get() : nullptr;
  return mediation ? mediation->InterAdUnitId() : std::string();
}

bool AdsManager::IsRewardedAdReady() {
  AdsManager* m = Existing();
  return m && m->RewardedReadyNow();
}

bool AdsManager::ShowRewardedAd(const std::string& placement, Action successAction, Action preShowAction) {
  Log::Info("AdsManager:ShowRewardedAd");
  AdsManager* m = Existing();
  if (!m) return false;
  // Comes before the readiness check, so observers hear of each request that reaches a manager,
  // including those that no ad can serve.
  m->Post(Events::OnRewardedAdCall, placement);
  if (!m->RewardedReadyNow()) {
    // The success action travels with the event, so an observer can still run it when there is no
    // ad. It is wrapped as SuccessAction because std::any gives a value back only under the exact
    // type it was stored with. The move is harmless to the path below, since this branch returns.
    m->Post(Events::OnRewardedAdNotAvailable, IAdsManagerObserver::SuccessAction(std::move(successAction)));
    return false;
  }
  Log::Info("AdsManager:ShowRewardedAd: ready to show");
  m->skipAppOpenAdOnNextShowRequest = true;
  // Overwritten for each accepted request, even with an empty action, so an ad shown without one
  // cannot run the action of an earlier ad. It is set before the display is queued, so it is in
  // place when the reward callback arrives.
  m->rewardAdsAction = std::move(successAction);
  m->QueueDisplay(std::move(preShowAction), &AdsMediation::IsRewardedAdReady, &AdsMediation::ShowRewardedAd);
  return true;
}

void AdsManager::SetTimeToUnlockRewardedAd(double gameTime) {
  if (AdsManager* m = Existing()) m->timeToUnlockRewardedAd = gameTime;
}

double AdsManager::GetTimeToUnlockRewardedAd() {
  AdsManager* m = Existing();
  return m ? m->timeToUnlockRewardedAd : 0;
}

std::string AdsManager::GetRewardedAdUnitId() {
  AdsManager* m = Existing();
  AdsMediation* mediation = m ? m->adsMediation.get() : nullptr;
  return mediation ? mediation->RewardedAdUnitId() : std::string();
}

void AdsManager::ShowBanner(bool isShow) {
  Log::Info(std::string("AdsManager:ShowBanner: ") + (isShow ? "True" : "False"));
  // The handle, the routine and the show method must all belong to the same view. ShowView checks
  // and stops the handle passed here, while the routine clears the one named in ActiveBanner.
  if (AdsManager* m = Existing()) m->ShowView(isShow, m->showBannerRoutine, &AdsManager::ActiveBanner, &AdsMediation::ShowBanner);
}

void AdsManager::ShowMRec(bool isShow) {
  Log::Info(std::string("AdsManager:ShowMRec: ") + (isShow ? "True" : "False"));
  if (AdsManager* m = Existing()) m->ShowView(isShow, m->showMRecRoutine, &AdsManager::ActiveMRec, &AdsMediation::ShowMRec);
}

std::string AdsManager::GetBannerAdUnitId() {
  AdsManager* m = Existing();
  AdsMediation* mediation = m ? m->adsMediation.get() : nullptr;
  return mediation ? mediation->BannerAdUnitId() : std::string();
}

std::string AdsManager::GetMRecAdUnitId() {
  AdsManager* m = Existing();
  AdsMediation* mediation = m ? m->adsMediation.get() : nullptr;
  return mediation ? mediation->MRecAdUnitId() : std::string();
}

void AdsManager::ShowNativeAd(NativeAdView* view, Action onLoaded, Action onLoadFailed) {
  AdsManager* m = Existing();
  if (AdmobNativeAdsAdapter* adapter = m ? m->_admobNativeAdsAdapter.get() : nullptr)
    adapter->LoadAd(view, std::move(onLoaded), std::move(onLoadFailed));
}

std::string AdsManager::GetNativeAdUnitId() {
  AdsManager* m = Existing();
  AdmobNativeAdsAdapter* adapter = m ? m->_admobNativeAdsAdapter.get() : nullptr;
  return adapter ? adapter->NativeAdUnitId : std::string();
}

// The member pointers let one body serve both banner and MREC. `waiting` refers to the view's own
// handle field, so a change made here is seen by the next call and by the routine.
void AdsManager::ShowView(bool isShow, engine::RoutineHandle& waiting, engine::Routine (AdsManager::*activate)(),
                          void (AdsMediation::*show)(bool)) {
  if (!isShow) {
    // Hiding does not wait for readiness; it goes to the mediation at once if there is one.
    if (AdsMediation* mediation = adsMediation.get()) (mediation->*show)(false);
    // Without this stop, a show request still waiting for readiness would bring the view up after
    // the caller had hidden it.
    if (waiting) StopRoutine(waiting);
    waiting = {};
    return;
  }
  // One waiting routine per view is enough, so repeated show requests before the ads are ready add
  // nothing.
  if (waiting) return;
  // Held in a local first because ActiveView clears `waiting` itself when it ends. Assigning
  // straight to `waiting` would overwrite that with the handle of a routine that has already
  // finished.
  engine::RoutineHandle started = StartRoutine((this->*activate)());
  // Ready already: the routine showed the view and ended inside StartRoutine.
  if (started.IsRunning()) waiting = started;
}

engine::Routine AdsManager::ActiveBanner() { return ActiveView(showBannerRoutine, &AdsMediation::ShowBanner); }
engine::Routine AdsManager::ActiveMRec() { return ActiveView(showMRecRoutine, &AdsMediation::ShowMRec); }

// A coroutine keeps a reference parameter as a reference, so `waiting` must outlive every
// suspension. Pass a field of this manager, as both callers do, and not a local variable.
engine::Routine AdsManager::ActiveView(engine::RoutineHandle& waiting, void (AdsMediation::*show)(bool)) {
  while (!IsAdsReady()) co_await engine::WaitForSeconds{readyCheckInterval};
  // The mediation is looked up only after the wait, as it may have gone in the meantime. The
  // handle is cleared in either case, so a later show request can start a new routine.
  if (AdsMediation* mediation = adsMediation.get()) (mediation->*show)(true);
  waiting = {};
}

// ---- start-up ----

engine::Routine AdsManager::Loader() {
  // Checked before isLoading is set, so a run without a mediation leaves the loader free to start
  // again once one has been assigned.
  if (!adsMediation) {
    Log::Error("AdsManager: adsMediation is null");
    co_return;
  }
  // Nothing in this class sets isLoading back to false, so a second run ends here. That also keeps
  // the handlers from being added to the callback sets twice.
  if (isLoading) co_return;
  isLoading = true;
  co_await ConsentFlow::ConsentFlow::WaitConsentFlowComplete();
  // Fetched after the consent wait, which can span many frames; a pointer taken before it could be
  // stale by now.
  AdsMediation* mediation = adsMediation.get();
  if (!mediation) co_return;
  // All handlers are attached before the mediation's object is activated and Initialize is called,
  // so a callback raised during either step already has its listener.
  SubscribeAppOpen(mediation->AppOpenCallbacks);
  BannerAdsSetup(mediation->BannerCallbacks);
  SubscribeInter(mediation->InterCallbacks);
  MRecAdsSetup(mediation->MRecCallbacks);
  NativeAdSetup();
  SubscribeRewarded(mediation->RewardedAdCallbacks);
  mediation->sceneObject().SetActive(true);
  engine::Ref<AdsManager> self(this);
  mediation->Initialize([self] {
    if (AdsManager* m = self.get()) m->OnMediationInitialized();
  });
}

void AdsManager::OnMediationInitialized() {
  // Must come before the load routines start, because each of them loops on this flag; set later,
  // they would sleep for at least one readyCheckInterval. Banner and MREC routines already waiting
  // notice it at their next poll, up to 1 second later with the default interval.
  isAdsReady = true;
  Post(Events::OnAdsManagerReady);
  OnFinished();
  StartRoutine(LoadAppOpenAd());
  StartRoutine(LoadInterAd());
  StartRoutine(LoadRewardedAd());
}

// Each subscription holds a handle, so a callback after the manager is gone does nothing.
#define ADS_UNIT(method) [self](const std::string& u) { if (AdsManager* m = self.get()) m->method(u); }
// Both macros capture a local named `self`, so each method that uses them has to declare that
// handle first.
#define ADS_WITH(method, Type) [self](const std::string& u, const Type& x) { if (AdsManager* m = self.get()) m->method(u, x); }

void AdsManager::SubscribeAppOpen(AdEventCallbacks& set) {
  engine::Ref<AdsManager> self(this);
  set._onAdLoadedEvent.Add(ADS_UNIT(OnAppOpenAdLoadSuccessEvent));
  set._onAdLoadFailedEvent.Add(ADS_WITH(OnAppOpenAdLoadFailedEvent, AdErrorInfo));
  set._onAdFailedToDisplayEvent.Add(ADS_WITH(OnAppOpenAdShowFailedEvent, AdErrorInfo));
  set._onAdDisplayedEvent.Add(ADS_UNIT(OnAppOpenAdShowSuccessEvent));
  set._onAdClickedEvent.Add(ADS_UNIT(OnAppOpenAdClickedEvent));
  set._onAdImpressionEvent.Add(ADS_WITH(OnAppOpenAdImpressionEvent, AdRevenueInfo));
  set._onAdClosedEvent.Add(ADS_UNIT(OnAppOpenAdCloseEvent));
}

void AdsManager::SubscribeInter(AdEventCallbacks& set) {
  engine::Ref<AdsManager> self(this);
  set._onAdLoadedEvent.Add(ADS_UNIT(OnInterAdLoadSuccessEvent));
  set._onAdLoadFailedEvent.Add(ADS_WITH(OnInterAdLoadFailedEvent, AdErrorInfo));
  set._onAdDisplayedEvent.Add(ADS_UNIT(OnInterAdShowSuccessEvent));
  set._onAdClickedEvent.Add(ADS_UNIT(OnInterAdClickedEvent));
  set._onAdFailedToDisplayEvent.Add(ADS_WITH(OnInterAdShowFailedEvent, AdErrorInfo));
  set._onAdClosedEvent.Add(ADS_UNIT(OnInterAdClosedEvent));
  set._onAdImpressionEvent.Add(ADS_WITH(OnInterAdImpressionEvent, AdRevenueInfo));
}

void AdsManager::SubscribeRewarded(AdEventCallbacks& set) {
  engine::Ref<AdsManager> self(this);
  set._onAdLoadedEvent.Add(ADS_UNIT(OnRewardedAdLoadSuccessEvent));
  set._onAdLoadFailedEvent.Add(ADS_WITH(OnRewardedAdLoadFailedEvent, AdErrorInfo));
  set._onAdDisplayedEvent.Add(ADS_UNIT(OnRewardedAdShowSuccessEvent));
  set._onAdClickedEvent.Add(ADS_UNIT(OnRewardedAdClickedEvent));
  set._onAdFailedToDisplayEvent.Add(ADS_WITH(OnRewardedAdShowFailedEvent, AdErrorInfo));
  set._onAdClosedEvent.Add(ADS_UNIT(OnRewardedAdClosedEvent));
  set._onAdReceivedRewardEvent.Add(ADS_WITH(OnRewardedAdReceivedRewardEvent, AdReward));
  set._onAdImpressionEvent.Add(ADS_WITH(OnRewardedAdImpressionEvent, AdRevenueInfo));
}

// There are no displayed, failed-to-display or closed handlers here or in MRecAdsSetup: these
// views do not pass through QueueDisplay, so there is no screen reservation to free.
void AdsManager::BannerAdsSetup(AdEventCallbacks& set) {
  engine::Ref<AdsManager> self(this);
  set._onAdLoadFailedEvent.Add(ADS_WITH(OnBannerAdLoadFailedEvent, AdErrorInfo));
  set._onAdLoadedEvent.Add(ADS_UNIT(OnBannerAdLoadSuccessEvent));
  set._onAdClickedEvent.Add(ADS_UNIT(OnBannerAdClickEvent));
  set._onAdExpandedEvent.Add(ADS_UNIT(OnBannerAdExpandedEvent));
  set._onAdCollapsedEvent.Add(ADS_UNIT(OnBannerAdCollapsedEvent));
  set._onAdImpressionEvent.Add(ADS_WITH(OnBannerAdImpressionEvent, AdRevenueInfo));
}

void AdsManager::MRecAdsSetup(AdEventCallbacks& set) {
  engine::Ref<AdsManager> self(this);
  set._onAdLoadFailedEvent.Add(ADS_WITH(OnMRecAdLoadFailedEvent, AdErrorInfo));
  set._onAdLoadedEvent.Add(ADS_UNIT(OnMRecAdLoadSuccessEvent));
  set._onAdClickedEvent.Add(ADS_UNIT(OnMRecAdClickEvent));
  set._onAdExpandedEvent.Add(ADS_UNIT(OnMRecAdExpandedEvent));
  set._onAdCollapsedEvent.Add(ADS_UNIT(OnMRecAdCollapsedEvent));
  set._onAdImpressionEvent.Add(ADS_WITH(OnMRecAdImpressionEvent, AdRevenueInfo));
}

void AdsManager::NativeAdSetup() {
  AdmobNativeAdsAdapter* adapter = _admobNativeAdsAdapter.get();
  if (!adapter) return;
  engine::Ref<AdsManager> self(this);
  // Native ads use a callback set owned by this manager, not one from the mediation. It is filled
  // before SetData, so the adapter receives it complete.
  NativeAdCallbacks._onAdLoadedEvent.Add(ADS_UNIT(OnNativeAdLoadSuccessEvent));
  NativeAdCallbacks._onAdLoadFailedEvent.Add(ADS_WITH(OnNativeAdLoadFailedEvent, AdErrorInfo));
  NativeAdCallbacks._onAdClickedEvent.Add(ADS_UNIT(OnNativeAdClickedEvent));
  NativeAdCallbacks._onAdImpressionEvent.Add(ADS_WITH(OnNativeAdImpressionEvent, AdRevenueInfo));
  adapter->sceneObject().SetActive(true);
  adapter->SetData(NativeAdCallbacks);
}

#undef ADS_UNIT
#undef ADS_WITH

// ---- readiness, retries and loading ----

bool AdsManager::IsAdsReady() {
  if (isAdsReady)
    Log::Info("AdsManager:IsAdsReady: True");
  else
    Log::Warning("AdsManager:IsAdsReady: False");
  return isAdsReady;
}

// The skip flag counts only for this kind. The unlock time is inclusive here and exclusive for the
// other two: with an unlock time of 30, an app-open ad may show at exactly 30.0, while an
// interstitial or rewarded ad needs a later time.
bool AdsManager::AppOpenReadyNow() const {
  AdsMediation* mediation = adsMediation.get();
  return !fullScreenAdUp_ && mediation && mediation->IsAppOpenAdReady() &&
         engine::Time::time() >= timeToUnlockAppOpenAd && !skipAppOpenAdOnNextShowRequest;
}

// With the default unlock time of 0, the strict comparison refuses only while the game time is
// still 0.
bool AdsManager::InterReadyNow() const {
  AdsMediation* mediation = adsMediation.get();
  return !fullScreenAdUp_ && mediation && mediation->IsInterAdReady() && engine::Time::time() > timeToUnlockInterAd;
}

bool AdsManager::RewardedReadyNow() const {
  AdsMediation* mediation = adsMediation.get();
  return !fullScreenAdUp_ && mediation && mediation->IsRewardedAdReady() &&
         engine::Time::time() > timeToUnlockRewardedAd;
}

// The load-success handler resets the count and the load-failed handler adds one, so it holds the
// number of failed loads since the last success. The other two counters work the same way.
void AdsManager::CountAppOpenAdRetryAttempt(bool reset) { appOpenAdRetryAttempt = reset ? 0 : appOpenAdRetryAttempt + 1; }
void AdsManager::CountInterRetryAttempt(bool reset) { interRetryAttempt = reset ? 0 : interRetryAttempt + 1; }
void AdsManager::CountRewardedAdRetryAttempt(bool reset) { rewardedAdRetryAttempt = reset ? 0 : rewardedAdRetryAttempt + 1; }

// Attempt 0 means no wait, so the first load and the reload after a shown ad start without
// back-off. Failures then wait 2, 4, 8 seconds and so on, up to 64 with the default max of 6.
int AdsManager::GetAppOpenAdRetryDelay() const {
  return appOpenAdRetryAttempt == 0 ? 0 : Backoff(appOpenAdRetryAttempt, appOpenAdMaxRetryAttempt);
}
// There is no special case for 0 here, so even a load with no failure behind it waits 2^0 = 1
// second. Rewarded ads do the same.
int AdsManager::GetInterRetryDelay() const { return Backoff(interRetryAttempt, interAdMaxRetryAttempt); }
int AdsManager::GetRewardedAdRetryDelay() const { return Backoff(rewardedAdRetryAttempt, rewardedAdMaxRetryAttempt); }

engine::Routine AdsManager::LoadAppOpenAd() {
  while (!IsAdsReady()) co_await engine::WaitForSeconds{readyCheckInterval};
  Log::Info("AdsManager:LoadAppOpenAd: start to load");
  // Ends the routine when an ad is already loaded, so an extra start does not replace it. The
  // check is made before the back-off wait and is not repeated after it.
  if (AdsMediation* mediation = adsMediation.get(); !mediation || mediation->IsAppOpenAdReady()) co_return;
  // The delay is read when the routine gets here, which can be inside StartRoutine. The retry
  // count must therefore be up to date before the routine is started.
  co_await engine::WaitForSeconds{static_cast<double>(GetAppOpenAdRetryDelay())};
  Log::Info("AdsManager:LoadAppOpenAd: loading");
  // Looked up again because the mediation may have been destroyed during the back-off wait.
  if (AdsMediation* mediation = adsMediation.get()) mediation->LoadAppOpenAd();
}

engine::Routine AdsManager::LoadInterAd() {
  while (!IsAdsReady()) co_await engine::WaitForSeconds{readyCheckInterval};
  if (AdsMediation* mediation = adsMediation.get(); !mediation || mediation->IsInterAdReady()) co_return;
  co_await engine::WaitForSeconds{static_cast<double>(GetInterRetryDelay())};
  Log::Info("AdsManager:LoadInterAd: started to load");
  if (AdsMediation* mediation = adsMediation.get()) mediation->LoadInterAd();
}

engine::Routine AdsManager::LoadRewardedAd() {
  Log::Info("AdsManager:LoadRewardedAd");
  while (!IsAdsReady()) co_await engine::WaitForSeconds{readyCheckInterval};
  if (AdsMediation* mediation = adsMediation.get(); !mediation || mediation->IsRewardedAdReady()) co_return;
  co_await engine::WaitForSeconds{static_cast<double>(GetRewardedAdRetryDelay())};
  Log::Info("AdsManager:LoadRewardedAd: loading");
  if (AdsMediation* mediation = adsMediation.get()) mediation->LoadRewardedAd();
}

void AdsManager::RevenueTracking(AdRevenueInfo& info) const {
  if (info.Currency.empty()) info.Currency = currencyCode;
}

void AdsManager::QueueDisplay(Action preShowAction, bool (AdsMediation::*ready)(), void (AdsMediation::*show)()) {
  // Reserved now, not when the display runs: a second request in the same frame would
  // otherwise still find the ad loaded and ask to show it twice.
  fullScreenAdUp_ = true;
  engine::Ref<AdsManager> self(this);
  // The task holds handles instead of raw pointers, because the manager or the mediation may be
  // destroyed before the dispatcher runs it. The display does not depend on the manager: it goes
  // ahead as long as the mediation lives.
  MainThreadDispatcher::RunOnMainThread([self, mediation = adsMediation, pre = std::move(preShowAction), ready, show] {
    if (pre) pre();
    // Read after the before-show action has run, since that is game code and may change what is
    // alive or loaded.
    AdsMediation* live = mediation.get();
    // Nothing will report on an ad that is not there any more (the rewarded show skips it).
    if (AdsManager* m = self.get(); m && (!live || !(live->*ready)())) m->ReleaseFullScreen();
    if (live) (live->*show)();
  });
}

// ---- posting ----

void AdsManager::Post(std::string_view event) {
  // Without a center the event is dropped silently; the log lines written by the Report methods
  // still appear.
  if (auto* center = _notificationCenter.get()) center->PostNotification(this, event);
}

void AdsManager::Post(std::string_view event, std::any data) {
  // Observers must cast the data back to the exact type posted: std::string for the two call
  // events, AdReportInfo for the events sent by the Report methods.
  if (auto* center = _notificationCenter.get()) center->PostNotification(this, event, std::move(data));
}

void AdsManager::Report(std::string_view prefix, const std::string& unit, std::string_view event) {
  Log::Info(Line(prefix, unit));
  Post(event, AdReportInfo(unit));
}

void AdsManager::ReportFailure(std::string_view prefix, const std::string& unit, const AdErrorInfo& error,
                               std::string_view event) {
  // Two warnings are written, the first with the unit id and the second with the error as JSON,
  // both under the same prefix.
  Log::Warning(Line(prefix, unit));
  Log::Warning(Line(prefix, ErrorJson(error)));
  Post(event, AdReportInfo(unit, error));
}

void AdsManager::ReportImpression(std::string_view prefix, const std::string& unit, AdRevenueInfo revenue,
                                  std::string_view event, bool logRecord) {
  // `revenue` is a copy, so filling in the currency leaves the mediation's record untouched. It
  // happens first so that both the log and the posted event carry the currency.
  RevenueTracking(revenue);
  Log::Info(Line(prefix, unit));
  if (logRecord) Log::Info(Line(prefix, RevenueJson(revenue)));
  // The record is moved into the event, so any further use of `revenue` has to come before this
  // line.
  Post(event, AdReportInfo(unit, std::move(revenue)));
}

// ---- handlers: app-open ----

void AdsManager::OnAppOpenAdLoadSuccessEvent(const std::string& unit) {
  CountAppOpenAdRetryAttempt(true);
  Report("AdsManager:OnAppOpenAdLoadSuccessEvent: ", unit, Events::OnAppOpenAdLoadSuccess);
}

void AdsManager::OnAppOpenAdLoadFailedEvent(const std::string& unit, const AdErrorInfo& error) {
  // Counting comes before the new routine starts, as the routine derives its wait from the count.
  // After a third failure in a row the count is 3 and the next load waits 8 seconds.
  CountAppOpenAdRetryAttempt(false);
  StartRoutine(LoadAppOpenAd());
  ReportFailure("AdsManager:OnAppOpenAdLoadFailedEvent: ", unit, error, Events::OnAppOpenAdLoadFailed);
}

void AdsManager::OnAppOpenAdShowFailedEvent(const std::string& unit, const AdErrorInfo& error) {
  // Freed before the event is posted, so an observer that reacts by asking for another full-screen
  // ad is not refused because of this one.
  ReleaseFullScreen();
  // Without a new load the failed ad would leave app-open ads off for the rest of the run.
  StartRoutine(LoadAppOpenAd());
  ReportFailure("AdsManager:OnAppOpenAdShowFailedEvent: ", unit, error, Events::OnAppOpenAdShowFailed);
}

void AdsManager::OnAppOpenAdShowSuccessEvent(const std::string& unit) {
  // Only reported: the screen has been reserved since the request was accepted, so nothing changes
  // when the ad appears.
  Report("AdsManager:OnAppOpenAdShowSuccessEvent: ", unit, Events::OnAppOpenAdShowSuccess);
}

void AdsManager::OnAppOpenAdClickedEvent(const std::string& unit) {
  Report("AdsManager:OnAppOpenAdClickedEvent: ", unit, Events::OnAppOpenAdClicked);
}

void AdsManager::OnAppOpenAdImpressionEvent(const std::string& unit, const AdRevenueInfo& revenue) {
  ReportImpression("AdsManager:OnAppOpenAdImpressionEvent: ", unit, revenue, Events::OnAppOpenAdImpression, true);
}

void AdsManager::OnAppOpenAdCloseEvent(const std::string& unit) {
  // Same order as after a failed show: free the screen, start the next load, then tell the
  // observers.
  ReleaseFullScreen();
  StartRoutine(LoadAppOpenAd());
  Report("AdsManager:OnAppOpenAdCloseEvent: ", unit, Events::OnAppOpenAdClose);
}

// ---- handlers: interstitial ----

void AdsManager::OnInterAdLoadSuccessEvent(const std::string& unit) {
  CountInterRetryAttempt(true);
  Report("AdsManager:OnInterAdLoadSuccessEvent: ", unit, Events::OnInterAdLoadSuccess);
}

void AdsManager::OnInterAdLoadFailedEvent(const std::string& unit, const AdErrorInfo& error) {
  CountInterRetryAttempt(false);
  StartRoutine(LoadInterAd());
  ReportFailure("AdsManager:OnInterAdLoadFailedEvent: ", unit, error, Events::OnInterAdLoadFailed);
}

void AdsManager::OnInterAdShowSuccessEvent(const std::string& unit) {
  Report("AdsManager:OnInterShowSuccessEvent ", unit, Events::OnInterAdShowSuccess);
}

void AdsManager::OnInterAdClickedEvent(const std::string& unit) {
  Report("AdsManager:OnInterAdClicked: ", unit, Events::OnInterAdClicked);
}

void AdsManager::OnInterAdShowFailedEvent(const std::string& unit, const AdErrorInfo& error) {
  ReleaseFullScreen();
  StartRoutine(LoadInterAd());
  ReportFailure("AdsManager:OnInterShowFailedEvent: ", unit, error, Events::OnInterAdShowFailed);
}

void AdsManager::OnInterAdClosedEvent(const std::string& unit) {
  ReleaseFullScreen();
  // The successful load of the ad just shown reset the retry count, so this reload normally waits
  // 1 second.
  StartRoutine(LoadInterAd());
  Report("AdsManager:OnInterAdClosedEvent: ", unit, Events::OnInterAdClosed);
}

void AdsManager::OnInterAdImpressionEvent(const std::string& unit, const AdRevenueInfo& revenue) {
  // The last argument leaves the JSON record out of the log for interstitial and rewarded ads; the
  // posted event still carries the full revenue data.
  ReportImpression("AdsManager:OnInterImpressionEvent: ", unit, revenue, Events::OnInterAdImpression, false);
}

// ---- handlers: rewarded ----

void AdsManager::OnRewardedAdLoadSuccessEvent(const std::string& unit) {
  CountRewardedAdRetryAttempt(true);
  Report("AdsManager:OnRewardedAdLoadSuccessEvent: ", unit, Events::OnRewardedAdLoadSuccess);
}

void AdsManager::OnRewardedAdLoadFailedEvent(const std::string& unit, const AdErrorInfo& error) {
  CountRewardedAdRetryAttempt(false);
  StartRoutine(LoadRewardedAd());
  ReportFailure("AdsManager:OnRewardedAdLoadFailedEvent: ", unit, error, Events::OnRewardedAdLoadFailed);
}

void AdsManager::OnRewardedAdShowSuccessEvent(const std::string& unit) {
  Report("AdsManager:OnRewardedAdShowSuccessEvent: ", unit, Events::OnRewardedAdShowSuccess);
}

void AdsManager::OnRewardedAdClickedEvent(const std::string& unit) {
  Report("AdsManager:OnRewardedAdClickedEvent: ", unit, Events::OnRewardedAdClicked);
}

void AdsManager::OnRewardedAdShowFailedEvent(const std::string& unit, const AdErrorInfo& error) {
  ReleaseFullScreen();
  StartRoutine(LoadRewardedAd());
  ReportFailure("AdsManager:OnRewardedAdShowFailedEvent: ", unit, error, Events::OnRewardedAdShowFailed);
}

void AdsManager::OnRewardedAdClosedEvent(const std::string& unit) {
  ReleaseFullScreen();
  StartRoutine(LoadRewardedAd());
  Report("AdsManager:OnRewardedAdClosedEvent: ", unit, Events::OnRewardedAdClosed);
}

// The AdReward value is not read. What the player receives is decided by the action given to
// ShowRewardedAd.
void AdsManager::OnRewardedAdReceivedRewardEvent(const std::string& unit, const AdReward&) {
  Log::Info("AdsManager:OnRewardedAdReceivedRewardEvent: " + unit);
  // Queued before the event, so the player has the reward when observers hear of it.
  engine::Ref<AdsManager> self(this);
  MainThreadDispatcher::RunOnMainThread([self] {
    AdsManager* m = self.get();
    // An empty action is allowed and means that only the event reports the reward.
    if (!m || !m->rewardAdsAction) return;
    // A new ShowRewardedAd call assigns to rewardAdsAction, which would destroy the function
    // object while it is still running. The copy keeps it alive until the call returns.
    Action action = m->rewardAdsAction;  // the action may start another rewarded ad
    action();
  });
  Post(Events::OnRewardedAdReceivedReward, AdReportInfo(unit));
}

void AdsManager::OnRewardedAdImpressionEvent(const std::string& unit, const AdRevenueInfo& revenue) {
  ReportImpression("AdsManager:OnRewardedAdImpressionEvent: ", unit, revenue, Events::OnRewardedAdImpression, false);
}

// ---- handlers: banner and MREC ----
// A click on either sends the player to the advertiser; the app-open ad that would greet
// the return is skipped.

void AdsManager::OnBannerAdLoadSuccessEvent(const std::string& unit) {
  Report("AdsManager:OnBannerAdLoadSuccessEvent: ", unit, Events::OnBannerAdLoadSuccess);
}

void AdsManager::OnBannerAdLoadFailedEvent(const std::string& unit, const AdErrorInfo& error) {
  // No reload is started from here: the retry counters and load routines exist only for the three
  // full-screen kinds.
  ReportFailure("AdsManager:OnBannerAdLoadFailedEvent: ", unit, error, Events::OnBannerAdLoadFailed);
}

void AdsManager::OnBannerAdClickEvent(const std::string& unit) {
  skipAppOpenAdOnNextShowRequest = true;
  Report("AdsManager:OnBannerAdClickEvent: ", unit, Events::OnBannerAdClick);
}

void AdsManager::OnBannerAdExpandedEvent(const std::string& unit) {
  Report("AdsManager:OnBannerAdExpandedEvent: ", unit, Events::OnBannerAdExpanded);
}

void AdsManager::OnBannerAdCollapsedEvent(const std::string& unit) {
  Report("AdsManager:OnBannerAdCollapsedEvent: ", unit, Events::OnBannerAdCollapsed);
}

void AdsManager::OnBannerAdImpressionEvent(const std::string& unit, const AdRevenueInfo& revenue) {
  ReportImpression("AdsManager:OnBannerAdImpressionEvent: ", unit, revenue, Events::OnBannerAdImpression, true);
}

void AdsManager::OnMRecAdLoadSuccessEvent(const std::string& unit) {
  Report("AdsManager:OnMRecAdLoadSuccessEvent: ", unit, Events::OnMRecAdLoadSuccess);
}

void AdsManager::OnMRecAdLoadFailedEvent(const std::string& unit, const AdErrorInfo& error) {
  ReportFailure("AdsManager:OnMRecAdLoadFailedEvent: ", unit, error, Events::OnMRecAdLoadFailed);
}

void AdsManager::OnMRecAdClickEvent(const std::string& unit) {
  skipAppOpenAdOnNextShowRequest = true;
  Report("AdsManager:OnMRecAdClickEvent: ", unit, Events::OnMRecAdClick);
}

void AdsManager::OnMRecAdExpandedEvent(const std::string& unit) {
  Report("AdsManager:OnMRecAdExpandedEvent: ", unit, Events::OnMRecAdExpanded);
}

void AdsManager::OnMRecAdCollapsedEvent(const std::string& unit) {
  Report("AdsManager:OnMRecAdCollapsedEvent: ", unit, Events::OnMRecAdCollapsed);
}

void AdsManager::OnMRecAdImpressionEvent(const std::string& unit, const AdRevenueInfo& revenue) {
  ReportImpression("AdsManager:OnMRecAdImpressionEvent: ", unit, revenue, Events::OnMRecAdImpression, true);
}

// ---- handlers: native ----

void AdsManager::OnNativeAdLoadSuccessEvent(const std::string& unit) {
  Report("AdsManager:OnNativeAdLoadSuccessEvent: ", unit, Events::OnNativeAdLoadSuccess);
}

void AdsManager::OnNativeAdLoadFailedEvent(const std::string& unit, const AdErrorInfo& error) {
  // The log prefix differs from the method name, so search the log for HandleNativeAdFailedToLoad.
  // As with banners, a failure is reported and not retried here.
  ReportFailure("AdsManager:HandleNativeAdFailedToLoad: ", unit, error, Events::OnNativeAdLoadFailed);
}

void AdsManager::OnNativeAdClickedEvent(const std::string& unit) {
  // Treated like a banner or MREC click: the player is expected to leave the game, and the next
  // app-open request after the return is refused once.
  skipAppOpenAdOnNextShowRequest = true;
  Report("AdsManager:OnNativeAdClickedEvent: ", unit, Events::OnNativeAdClicked);
}

void AdsManager::OnNativeAdImpressionEvent(const std::string& unit, const AdRevenueInfo& revenue) {
  ReportImpression("AdsManager:OnNativeAdImpressionEvent: ", unit, revenue, Events::OnNativeAdImpression, true);
}

}  // namespace Kova::AdsManager
