// The game's door to install attribution. Attribution is switched off in this game: the
// manager never starts the attribution SDK, every report only logs a warning, and the
// manager stays Starting for the whole run. The event names are kept because the game's
// calls carry them (ad policy, saving a new doll). Main thread only.
// Namespace and class share the name: callers write AppsFlyerManager::AppsFlyerManager::...
// or bring the class in with a using-declaration.
#pragma once

#include <any>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "framework/SingletonManager.h"
#include "framework/ads/IAdsManagerObserver.h"

namespace Kova::AppsFlyerManager {

class AppsFlyerManager : public Utilities::SingletonManager<AppsFlyerManager>, public AdsManager::IAdsManagerObserver {
 public:
  using Values = std::map<std::string, std::string>;

  static constexpr std::string_view af_inters_logicgame = "af_inters_logicgame";
  static constexpr std::string_view af_rewarded_logicgame = "af_rewarded_logicgame";
  static constexpr std::string_view af_level_achieved = "af_level_achieved";
  static constexpr std::string_view af_inters_successfullyloaded = "af_inters_successfullyloaded";
  static constexpr std::string_view af_inters_displayed = "af_inters_displayed";
  static constexpr std::string_view af_rewarded_successfullyloaded = "af_rewarded_successfullyloaded";
  static constexpr std::string_view af_rewarded_displayed = "af_rewarded_displayed";

  static void LogEvent(std::string_view eventName, const Values& values = {});
  /// Just before the ad policy asks for an interstitial.
  static void LogInterLogicGame();
  /// Whenever the ad policy is asked for a rewarded ad.
  static void LogRewardedLogicGame();
  /// The number of dolls created so far, after a new doll is saved.
  static void LogLevelAchieved(std::int32_t level);
  /// `data` is an impression event's data; `fromMobileAds` tells the native-ad source.
  static void AdRevenueTracking(const std::any& data, bool fromMobileAds);

  /// Registers for the ad loads, shows and impressions on the ads manager's center, then
  /// finishes. Never called while attribution is off, so none of the handlers below runs.
  void OnFinished() override;

  void OnAppOpenAdImpression(const Notification& n) override;
  void OnBannerAdImpression(const Notification& n) override;
  void OnInterAdLoadSuccess(const Notification& n) override;
  void OnInterAdShowSuccess(const Notification& n) override;
  void OnInterAdImpression(const Notification& n) override;
  void OnMRecAdImpression(const Notification& n) override;
  void OnNativeAdImpression(const Notification& n) override;
  void OnRewardedAdLoadSuccess(const Notification& n) override;
  void OnRewardedAdShowSuccess(const Notification& n) override;
  void OnRewardedAdImpression(const Notification& n) override;

 protected:
  engine::Routine Loader() override;
};

}  // namespace Kova::AppsFlyerManager
