// The daily-reward button of the home screen: a red dot while an unlocked day waits to be
// claimed, otherwise the time left until the next day unlocks; nothing once the calendar is
// finished. Once a second it asks the daily screen to unlock a day that has come due, so
// the calendar moves on at midnight even while the screen is closed.
// Rule: the button never unlocks days itself; only the daily screen's day arithmetic does.
#pragma once

#include <functional>

#include "data/DailyInitData.h"
#include "data/UserSaveData.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "rewards/UIDailyReward.h"

class BtnDaily : public engine::Component {
 public:
  /// The daily screen this button opens and keeps up to date.
  engine::Ref<UIDailyReward> uiDailyReward;
  /// Null: the loaded player's data; the calendar's single instance.
  UserSaveData* userData = nullptr;
  DailyInitData* dailyInitData = nullptr;
  float timer = 1;
  engine::Ref<engine::SceneObject> dotRed;
  engine::Ref<engine::Text> timeCDReward;
  /// Opens the daily screen through the screen manager.
  std::function<void()> openScreen;

  void Start() override;
  void Update() override;

  /// Some unlocked day is not claimed yet.
  bool Claimable() const;
  /// Every day is unlocked and claimed.
  bool AllClaimed() const;
  void OpenDailyReward();

 private:
  void Refresh();
  void UnlockDueDay();
};
