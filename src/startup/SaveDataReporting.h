// What the saved data reports to the services: analytics events, user properties and
// checkpoints, and the attribution level event. Installed on the player's data by its loader.
// The tutorial hooks reach the live TouchManager, and do nothing while there is none.
#pragma once

#include "data/SaveDataHooks.h"

class SaveDataReporting : public SaveDataHooks {
 public:
  void LogEvent(std::string_view name) override;
  void SetUserProperty(std::string_view name, std::int32_t value) override;
  void Checkpoint(std::int32_t number) override;
  void LogLevelAchieved(std::int32_t level) override;
  void SkipSaveTouch(int step) override;
  void NextTouchStep() override;
  void ShowInterAd(std::string_view placement) override;
};
