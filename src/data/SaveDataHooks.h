// The calls the saved data makes into higher layers (analytics, attribution, tutorial, ad
// policy), which this library cannot include. Each hook does nothing by default; start-up
// installs an implementation on the UserSaveData it creates (UserSaveData::SetHooks) that
// forwards exactly as documented on each hook. Main thread only, like UserSaveData.
#pragma once

#include <cstdint>
#include <string_view>

class SaveDataHooks {
 public:
  virtual ~SaveDataHooks() = default;

  /// Forward to GAManager::LogEvent(name) (the form without parameters).
  virtual void LogEvent(std::string_view /*name*/) {}
  /// Forward to GAManager::SetUserProperty(name, value) (the 32-bit whole-number form).
  virtual void SetUserProperty(std::string_view /*name*/, std::int32_t /*value*/) {}
  /// Forward to GAManager::Checkpoint(number) (path 0).
  virtual void Checkpoint(std::int32_t /*number*/) {}
  /// Forward to AppsFlyerManager::LogLevelAchieved(level).
  virtual void LogLevelAchieved(std::int32_t /*level*/) {}
  /// Forward to SkipSaveTouch(step) on TouchManager's instance; do nothing while there is none.
  virtual void SkipSaveTouch(int /*step*/) {}
  /// Forward to TouchManager::NextStep() (which itself does nothing without an instance).
  virtual void NextTouchStep() {}
  /// Forward to MySimpleAdController's ShowInterAd(placement, no pre-show action).
  virtual void ShowInterAd(std::string_view /*placement*/) {}
};
