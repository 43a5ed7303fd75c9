#include "services/attribution/AppsFlyerManager.h"

#include "platform/core/Log.h"

namespace Kova::AppsFlyerManager {

using engine::Log;

void AppsFlyerManager::LogEvent(std::string_view, const Values&) {
  Log::Warning("AppsFlyerManager: appsflyer disabled");
}

void AppsFlyerManager::LogInterLogicGame() { LogEvent(af_inters_logicgame); }

void AppsFlyerManager::LogRewardedLogicGame() { LogEvent(af_rewarded_logicgame); }

void AppsFlyerManager::LogLevelAchieved(std::int32_t level) {
  LogEvent(af_level_achieved, {{"level", std::to_string(level)}});
}

void AppsFlyerManager::AdRevenueTracking(const std::any&, bool) {
  Log::Warning("AppsFlyerManager: appsflyer ad revenue disabled");
}

engine::Routine AppsFlyerManager::Loader() {
  // Attribution stays off: OnFinished is never called, so the ad-event registrations made
  // there never happen and the manager stays Starting.
  Log::Error("AppsFlyerManager: appsflyer disabled");
  co_return;
}

}  // namespace Kova::AppsFlyerManager
