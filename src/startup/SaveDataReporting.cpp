/*
 * Forwards each saved-data hook to a static service call or to a live object looked up at that
 * moment. Nothing is stored or queued here, so a call whose looked-up object is absent is dropped.
 */
#include "startup/SaveDataReporting.h"

#include "ads/MySimpleAdController.h"
#include "services/analytics/GAManager.h"
#include "services/attribution/AppsFlyerManager.h"
#include "startup/TouchManager.h"

using Kova::Firebase::Analytics::GAManager;

void SaveDataReporting::LogEvent(std::string_view name) { GAManager::LogEvent(name); }

void SaveDataReporting::SetUserProperty(std::string_view name, std::int32_t value) {
  GAManager::SetUserProperty(name, value);
}

void SaveDataReporting::Checkpoint(std::int32_t number) { GAManager::Checkpoint(number); }

void SaveDataReporting::LogLevelAchieved(std::int32_t level) {
  Kova::AppsFlyerManager::AppsFlyerManager::LogLevelAchieved(level);
}

void SaveDataReporting::SkipSaveTouch(int step) {
  if (TouchManager* tutorial = TouchManager::instance.get()) tutorial->SkipSaveTouch(step);
}

void SaveDataReporting::NextTouchStep() { TouchManager::NextStep(); }

void SaveDataReporting::ShowInterAd(std::string_view placement) {
  // Find may give null, and the request then ends here; the view is copied into a string for the
  // controller.
  if (auto* policy = Kova::AdsManager::MySimpleAdController::Find()) policy->ShowInterAd(std::string(placement));
}
