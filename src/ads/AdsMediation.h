// The mediation back end as AdsManager sees it: the ad unit ids of the five mediated kinds
// per phone platform, one callback set per kind, and the load, readiness, show and hide
// requests for one unit per kind. MaxMediation is the one working implementation.
// Rule: callbacks are fired on the main thread; AdsManager calls only after Initialize.
#pragma once

#include <functional>
#include <string>

#include "framework/ads/AdEventCallbacks.h"
#include "platform/core/Component.h"

namespace Kova::AdsManager {

class AdsMediation : public engine::Component {
 public:
  std::string sdkKey;
  std::string iosAppOpenAdUnitId = "APPOPEN";
  std::string iosBannerAdUnitId = "BANNER";
  std::string iosInterAdUnitId = "INTER";
  std::string iosMRecAdUnitId = "MREC";
  std::string iosRewardedAdUnitId = "REWARDED";
  std::string androidAppOpenAdUnitId = "APPOPEN";
  std::string androidBannerAdUnitId = "BANNER";
  std::string androidInterAdUnitId = "INTER";
  std::string androidMRecAdUnitId = "MREC";
  std::string androidRewardedAdUnitId = "REWARDED";

  /// The unit ids in use; empty until SetupAds.
  const std::string& AppOpenAdUnitId() const { return appOpenAdUnitId_; }
  const std::string& BannerAdUnitId() const { return bannerAdUnitId_; }
  const std::string& InterAdUnitId() const { return interAdUnitId_; }
  const std::string& MRecAdUnitId() const { return mRecAdUnitId_; }
  const std::string& RewardedAdUnitId() const { return rewardedAdUnitId_; }

  AdEventCallbacks AppOpenCallbacks;
  AdEventCallbacks BannerCallbacks;
  AdEventCallbacks InterCallbacks;
  AdEventCallbacks MRecCallbacks;
  AdEventCallbacks RewardedAdCallbacks;

  /// Starts the service; `callback` runs on the main thread once it is initialised.
  virtual void Initialize(std::function<void()> callback) = 0;
  /// Picks the running platform's ids (the ios ones on the other phone platform, the android
  /// ones everywhere else), then sets up each kind: app-open, banner, interstitial, MREC, rewarded.
  virtual void SetupAds();
  virtual void SetupAppOpenAds() = 0;
  virtual bool IsAppOpenAdReady() = 0;
  virtual void ShowAppOpenAd() = 0;
  virtual void LoadAppOpenAd() = 0;
  virtual void SetupBannerAds() = 0;
  virtual void ShowBanner(bool isShow) = 0;
  virtual void SetupInterAds() = 0;
  virtual bool IsInterAdReady() = 0;
  virtual void ShowInterAd() = 0;
  virtual void LoadInterAd() = 0;
  virtual void SetupMRecAds() = 0;
  virtual void ShowMRec(bool isShow) = 0;
  virtual void SetupRewardedAds() = 0;
  virtual bool IsRewardedAdReady() = 0;
  virtual void ShowRewardedAd() = 0;
  virtual void LoadRewardedAd() = 0;

 private:
  std::string appOpenAdUnitId_, bannerAdUnitId_, interAdUnitId_, mRecAdUnitId_, rewardedAdUnitId_;
};

}  // namespace Kova::AdsManager
