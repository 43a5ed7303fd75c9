#include "services/attribution/AppsFlyerManager.h"

#include "ads/AdsManager.h"
#include "platform/core/Log.h"

namespace Kova::AppsFlyerManager {

using engine::Log;

// Attribution is off by design in this build: each report says so at info level, since
// nothing is wrong and a player reading the log should not take it for a failure.
void AppsFlyerManager::LogEvent(std::string_view, const Values&) {
  Log::Info("AppsFlyerManager: appsflyer disabled");
}

void AppsFlyerManager::LogInterLogicGame() { LogEvent(af_inters_logicgame); }

void AppsFlyerManager::LogRewardedLogicGame() { LogEvent(af_rewarded_logicgame); }

void AppsFlyerManager::LogLevelAchieved(std::int32_t level) {
  // Values maps text to text, so the number is sent as decimal text: level 12 becomes {"level",
  // "12"}.
  LogEvent(af_level_achieved, {{"level", std::to_string(level)}});
}

void AppsFlyerManager::AdRevenueTracking(const std::any&, bool) {
  Log::Info("AppsFlyerManager: appsflyer ad revenue disabled");
}

engine::Routine AppsFlyerManager::Loader() {
  // Attribution stays off: OnFinished is never called, so the ad-event registrations made
  // there never happen and the manager stays Starting.
  Log::Info("AppsFlyerManager: appsflyer disabled");
  Log::Info("AppsFlyerManager: this build has no attribution service; installs and ad revenue are not attributed");
  co_return;
}

void AppsFlyerManager::OnFinished() {
  if (auto* center = AdsManager::AdsManager::NotificationCenter()) {
    using E = Events;
    // The ten names match the ten handlers below. An override without its name in this list would
    // not be registered here.
    for (std::string_view name :
         {E::OnAppOpenAdImpression, E::OnBannerAdImpression, E::OnInterAdLoadSuccess, E::OnInterAdShowSuccess,
          E::OnInterAdImpression, E::OnMRecAdImpression, E::OnNativeAdImpression, E::OnRewardedAdLoadSuccess,
          E::OnRewardedAdShowSuccess, E::OnRewardedAdImpression})
      center->AddObserver(this, name);
  }
  // Kept outside the check and last: the base class finishes even without a center, and with one
  // the observers are registered first.
  SingletonManager::OnFinished();
}

void AppsFlyerManager::OnAppOpenAdImpression(const Notification& n) { AdRevenueTracking(n.data, false); }
void AppsFlyerManager::OnBannerAdImpression(const Notification& n) { AdRevenueTracking(n.data, false); }
void AppsFlyerManager::OnInterAdImpression(const Notification& n) { AdRevenueTracking(n.data, false); }
void AppsFlyerManager::OnMRecAdImpression(const Notification& n) { AdRevenueTracking(n.data, false); }
void AppsFlyerManager::OnNativeAdImpression(const Notification& n) { AdRevenueTracking(n.data, false); }
void AppsFlyerManager::OnRewardedAdImpression(const Notification& n) { AdRevenueTracking(n.data, false); }
void AppsFlyerManager::OnInterAdLoadSuccess(const Notification&) { LogEvent(af_inters_successfullyloaded); }
void AppsFlyerManager::OnInterAdShowSuccess(const Notification&) { LogEvent(af_inters_displayed); }
void AppsFlyerManager::OnRewardedAdLoadSuccess(const Notification&) { LogEvent(af_rewarded_successfullyloaded); }
void AppsFlyerManager::OnRewardedAdShowSuccess(const Notification&) { LogEvent(af_rewarded_displayed); }

}  // namespace Kova::AppsFlyerManager
