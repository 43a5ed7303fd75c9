// The mediation over the ad-mediation service (engine::sdk::AdMediation): starts it after
// the consent flow with the player's personalised-ads choice, subscribes one relay per service callback and kind, and turns the
// service's descriptions into the framework's records on the kind's callback set.
// A failed start is logged as such and tried again on a back-off (1, 2, 4 ... 64 s of game
// time); the completion action runs at the first answer either way, so the game is not held
// on its loading screen, and the loads' own back-off covers the time until the service is up.
// Rule: the service may call back on any thread; every relay hands its work to the main
// thread first, so the callback sets fire there.
#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "ads/AdsMediation.h"
#include "platform/routine/Routine.h"
#include "platform/sdk/AdMediation.h"

namespace Kova::AdsManager {

class MaxMediation : public AdsMediation {
 public:
  engine::sdk::AdViewPosition bannerPosition = engine::sdk::AdViewPosition::BottomCenter;
  engine::sdk::AdViewPosition mRecPosition = engine::sdk::AdViewPosition::Centered;
  bool isCustomMRecPos = false;
  /// Top-left corner in reference pixels (1080×1920, y down).
  float mRecCustomPos[2] = {0, 0};

  void Initialize(std::function<void()> callback) override;
  void SetupAppOpenAds() override;
  bool IsAppOpenAdReady() override;
  void ShowAppOpenAd() override;
  void LoadAppOpenAd() override;
  void SetupBannerAds() override;
  void ShowBanner(bool isShow) override;
  void SetupInterAds() override;
  bool IsInterAdReady() override;
  void ShowInterAd() override;
  void LoadInterAd() override;
  void SetupMRecAds() override;
  void ShowMRec(bool isShow) override;
  void SetupRewardedAds() override;
  bool IsRewardedAdReady() override;
  void ShowRewardedAd() override;
  void LoadRewardedAd() override;

  /// Logs, creates the banner and MREC views (hidden, loading, shown when asked for before),
  /// then runs `callback`; after a failed start, logs it, runs `callback` (first answer only)
  /// and starts the service again after the back-off.
  virtual engine::Routine OnSdkInitialized(std::function<void()> callback, bool initialised);
  void CreateBannerView();
  void CreateMRecView();
  /// Hands the player's current personalised-ads choice to the service (logged).
  void ApplyConsent();

 private:
  using UnitList = AdCallbackList<std::string> AdEventCallbacks::*;
  using ErrorList = AdCallbackList<std::string, AdErrorInfo> AdEventCallbacks::*;

  // One relay per service event: the event's unit (and description) reach `lists` of `set`
  // on the main thread.
  void RelayLoadFailed(engine::sdk::MediationAdEvents& sdk, AdEventCallbacks& set, std::vector<ErrorList> lists);
  void RelayUnit(engine::sdk::MediationEvent<std::string, engine::sdk::MediationAdInfo>& event, AdEventCallbacks& set,
                 std::vector<UnitList> lists);
  void RelayDisplayFailed(engine::sdk::MediationAdEvents& sdk, AdEventCallbacks& set);
  void RelayRevenue(engine::sdk::MediationAdEvents& sdk, AdEventCallbacks& set);
  void RelayReward(engine::sdk::MediationAdEvents& sdk, AdEventCallbacks& set);
  void SetupFullscreen(engine::sdk::MediationAdEvents& sdk, AdEventCallbacks& set, bool rewarded);
  void SetupAdView(engine::sdk::MediationAdEvents& sdk, AdEventCallbacks& set);
  engine::Routine StartAgainLater();

  bool answered_ = false;    // the completion action has run
  bool started_ = false;     // the service is up and the views exist
  int failedStarts_ = 0;
  // Asked for before the views existed; applied when they are made.
  bool bannerWanted_ = false, mrecWanted_ = false;
};

}  // namespace Kova::AdsManager
