// The one component through which the game uses full-screen ads: starts the mediation once
// the consent flow has completed, keeps one app-open, one interstitial and one rewarded ad
// loaded (retrying with back-off), says whether each may be shown now (loaded and past its
// unlock time), shows them with an optional action run just before, delivers the reward of
// a rewarded ad, and turns every mediation callback into a named event on its own center
// (event names and data: framework/ads/IAdsManagerObserver.h). It holds no policy of its
// own: the game's ad policy sets the unlock times and calls the show operations.
// One full-screen ad at a time: a show request that passes reserves the screen until that ad
// closes or fails to show, and every kind reads as not ready meanwhile.
// Rule: main thread only; the display itself happens at the dispatcher's next drain, so a
// show operation returning true means the display was requested.
// Namespace and class share the name: write AdsManager::AdsManager or use-declare it.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "ads/AdmobNativeAdsAdapter.h"
#include "ads/AdsMediation.h"
#include "framework/NotificationCenter.h"
#include "framework/SingletonManager.h"
#include "framework/ads/AdErrorInfo.h"
#include "framework/ads/AdReward.h"
#include "framework/ads/AdRevenueInfo.h"
#include "platform/core/Object.h"
#include "platform/routine/Routine.h"

namespace Kova::AdsManager {

class AdsManager : public Utilities::SingletonManager<AdsManager> {
 public:
  using Action = std::function<void()>;

  // Unlock times are absolute game times (seconds); the ad policy sets them.
  double timeToUnlockAppOpenAd = 0;
  bool skipAppOpenAdOnNextShowRequest = false;
  std::int32_t appOpenAdRetryAttempt = 0;
  std::int32_t appOpenAdMaxRetryAttempt = 6;
  /// The banner activation routine while it waits for readiness; empty otherwise.
  engine::RoutineHandle showBannerRoutine;
  engine::Ref<AdsMediation> adsMediation;
  engine::Ref<Utilities::NotificationCenter> _notificationCenter;
  std::string currencyCode = "USD";
  bool isLoading = false;
  bool isAdsReady = false;
  float readyCheckInterval = 1;
  double timeToUnlockInterAd = 0;
  std::int32_t interRetryAttempt = 0;
  std::int32_t interAdMaxRetryAttempt = 6;
  engine::RoutineHandle showMRecRoutine;
  /// Native ads; without an adapter there are none.
  engine::Ref<AdmobNativeAdsAdapter> _admobNativeAdsAdapter;
  AdEventCallbacks NativeAdCallbacks;
  double timeToUnlockRewardedAd = 0;
  std::int32_t rewardedAdRetryAttempt = 0;
  std::int32_t rewardedAdMaxRetryAttempt = 6;
  /// Runs when the rewarded ad being shown grants its reward; kept after it ran.
  Action rewardAdsAction;

  // Class-level operations: each acts on the live manager (none: false, empty or nothing).

  /// The ads center, where ad events are observed; found also while the manager's object
  /// is still hidden. nullptr when the game has no ads manager.
  static Utilities::NotificationCenter* NotificationCenter();
  /// The currency stamped on revenue records ("USD" while there is no manager).
  static std::string CurrencyCode();

  static bool IsAppOpenAdReady();
  static bool ShowAppOpenAd(Action preShowAction = {});
  static void SkipAppOpenAdOnNextShowRequest();
  static bool IsSkipAppOpenAdOnNextShowRequest();
  static void SetTimeToUnlockAppOpenAd(double gameTime);
  static double GetTimeToUnlockAppOpenAd();
  static std::string GetAppOpenAdUnitId();

  static bool IsInterAdReady();
  static bool ShowInterAd(const std::string& placement, Action preShowAction = {});
  static void SetTimeToUnlockInterAd(double gameTime);
  static double GetTimeToUnlockInterAd();
  static std::string GetInterAdUnitId();

  static bool IsRewardedAdReady();
  /// Posts "OnRewardedAdCall" always, then shows or posts "OnRewardedAdNotAvailable".
  static bool ShowRewardedAd(const std::string& placement, Action successAction, Action preShowAction = {});
  static void SetTimeToUnlockRewardedAd(double gameTime);
  static double GetTimeToUnlockRewardedAd();
  static std::string GetRewardedAdUnitId();

  /// Shows the banner once the ads are ready (a request made sooner waits, polling every
  /// readyCheckInterval); false hides it and cancels a waiting show.
  static void ShowBanner(bool isShow);
  static void ShowMRec(bool isShow);
  static std::string GetBannerAdUnitId();
  static std::string GetMRecAdUnitId();
  /// One native ad request into `view` through the adapter; without an adapter nothing
  /// happens and neither action runs.
  static void ShowNativeAd(NativeAdView* view, Action onLoaded = {}, Action onLoadFailed = {});
  static std::string GetNativeAdUnitId();

  // Instance operations.

  /// Logs "AdsManager:IsAdsReady: True" (info) or "... False" (warning) on every call.
  bool IsAdsReady();
  /// A full-screen ad has been asked for and has neither closed nor failed to show yet.
  bool IsFullScreenAdUp() const { return fullScreenAdUp_; }
  void CountAppOpenAdRetryAttempt(bool reset);
  void CountInterRetryAttempt(bool reset);
  void CountRewardedAdRetryAttempt(bool reset);
  /// Whole seconds: 0 before the first app-open load, else 2^min(max, attempt).
  int GetAppOpenAdRetryDelay() const;
  /// Whole seconds: 2^min(max, attempt) (1 s before the first load).
  int GetInterRetryDelay() const;
  int GetRewardedAdRetryDelay() const;
  engine::Routine LoadAppOpenAd();
  engine::Routine LoadInterAd();
  engine::Routine LoadRewardedAd();
  engine::Routine ActiveBanner();
  engine::Routine ActiveMRec();
  /// Stamps currencyCode on a record that has no currency.
  void RevenueTracking(AdRevenueInfo& info) const;

  // Handlers of the mediation's callback sets.
  void OnAppOpenAdLoadSuccessEvent(const std::string& unit);
  void OnAppOpenAdLoadFailedEvent(const std::string& unit, const AdErrorInfo& error);
  void OnAppOpenAdShowFailedEvent(const std::string& unit, const AdErrorInfo& error);
  void OnAppOpenAdShowSuccessEvent(const std::string& unit);
  void OnAppOpenAdClickedEvent(const std::string& unit);
  void OnAppOpenAdImpressionEvent(const std::string& unit, const AdRevenueInfo& revenue);
  void OnAppOpenAdCloseEvent(const std::string& unit);
  void OnInterAdLoadSuccessEvent(const std::string& unit);
  void OnInterAdLoadFailedEvent(const std::string& unit, const AdErrorInfo& error);
  void OnInterAdShowSuccessEvent(const std::string& unit);
  void OnInterAdClickedEvent(const std::string& unit);
  void OnInterAdShowFailedEvent(const std::string& unit, const AdErrorInfo& error);
  void OnInterAdClosedEvent(const std::string& unit);
  void OnInterAdImpressionEvent(const std::string& unit, const AdRevenueInfo& revenue);
  void OnRewardedAdLoadSuccessEvent(const std::string& unit);
  void OnRewardedAdLoadFailedEvent(const std::string& unit, const AdErrorInfo& error);
  void OnRewardedAdShowSuccessEvent(const std::string& unit);
  void OnRewardedAdClickedEvent(const std::string& unit);
  void OnRewardedAdShowFailedEvent(const std::string& unit, const AdErrorInfo& error);
  void OnRewardedAdClosedEvent(const std::string& unit);
  void OnRewardedAdReceivedRewardEvent(const std::string& unit, const AdReward& reward);
  void OnRewardedAdImpressionEvent(const std::string& unit, const AdRevenueInfo& revenue);
  void OnBannerAdLoadSuccessEvent(const std::string& unit);
  void OnBannerAdLoadFailedEvent(const std::string& unit, const AdErrorInfo& error);
  void OnBannerAdClickEvent(const std::string& unit);
  void OnBannerAdExpandedEvent(const std::string& unit);
  void OnBannerAdCollapsedEvent(const std::string& unit);
  void OnBannerAdImpressionEvent(const std::string& unit, const AdRevenueInfo& revenue);
  void OnMRecAdLoadSuccessEvent(const std::string& unit);
  void OnMRecAdLoadFailedEvent(const std::string& unit, const AdErrorInfo& error);
  void OnMRecAdClickEvent(const std::string& unit);
  void OnMRecAdExpandedEvent(const std::string& unit);
  void OnMRecAdCollapsedEvent(const std::string& unit);
  void OnMRecAdImpressionEvent(const std::string& unit, const AdRevenueInfo& revenue);
  void OnNativeAdLoadSuccessEvent(const std::string& unit);
  void OnNativeAdLoadFailedEvent(const std::string& unit, const AdErrorInfo& error);
  void OnNativeAdClickedEvent(const std::string& unit);
  void OnNativeAdImpressionEvent(const std::string& unit, const AdRevenueInfo& revenue);

 protected:
  engine::Routine Loader() override;

 private:
  void SubscribeAppOpen(AdEventCallbacks& set);
  void BannerAdsSetup(AdEventCallbacks& set);
  void SubscribeInter(AdEventCallbacks& set);
  void MRecAdsSetup(AdEventCallbacks& set);
  void NativeAdSetup();
  void SubscribeRewarded(AdEventCallbacks& set);
  void OnMediationInitialized();

  bool AppOpenReadyNow() const;
  bool InterReadyNow() const;
  bool RewardedReadyNow() const;
  /// Reserves the screen, then runs the before-show action and the mediation's show at the
  /// dispatcher's next drain. An ad the mediation no longer holds by then frees the screen.
  void QueueDisplay(Action preShowAction, bool (AdsMediation::*ready)(), void (AdsMediation::*show)());
  /// The full-screen ad closed or failed to show. Where an ad does not send the app to the
  /// background (the desktop), the skip flag set for its return would swallow the next real
  /// return instead, so it goes with the ad.
  void ReleaseFullScreen() {
    fullScreenAdUp_ = false;
    skipAppOpenAdOnNextShowRequest = false;
  }
  /// The shared shape of ShowBanner and ShowMRec.
  void ShowView(bool isShow, engine::RoutineHandle& waiting, engine::Routine (AdsManager::*activate)(),
                void (AdsMediation::*show)(bool));
  engine::Routine ActiveView(engine::RoutineHandle& waiting, void (AdsMediation::*show)(bool));

  void Post(std::string_view event);
  void Post(std::string_view event, std::any data);
  void Report(std::string_view prefix, const std::string& unit, std::string_view event);
  void ReportFailure(std::string_view prefix, const std::string& unit, const AdErrorInfo& error, std::string_view event);
  void ReportImpression(std::string_view prefix, const std::string& unit, AdRevenueInfo revenue, std::string_view event,
                        bool logRecord);

  bool fullScreenAdUp_ = false;
};

}  // namespace Kova::AdsManager
