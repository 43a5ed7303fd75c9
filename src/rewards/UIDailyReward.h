// The daily-reward screen: one big card per calendar day, built on the screen's first frame
// from the day-panel template; the latest unlocked day glows, claimed days are ticked, and
// the next day to unlock counts down to local midnight ("Unlocks in …"), and unlocks at midnight
// while the screen is open. Opened and closed through the screen manager; BtnDaily also asks
// it to unlock a due day while it is closed.
// Rule: days unlock only through DailyRewardData (one per calendar day, never for a date
// earlier than the last counted one), and the panels are refreshed after every unlock.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/DailyRewardData.h"
#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/render/Sprite.h"
#include "platform/ui/RectTransform.h"
#include "rewards/DayDailyRewardRender.h"
#include "rewards/PopupGetDailyReward.h"

class UIDailyReward : public engine::Component {
 public:
  /// The day arithmetic on the player's save; made on first use.
  std::unique_ptr<DailyRewardData> dailyRewardData;
  engine::Ref<DayDailyRewardRender> dayDailyClaimIn;
  /// Null: the calendar's single instance.
  DailyInitData* dailyInitData = nullptr;
  engine::Ref<PopupGetDailyReward> popupGetReward;
  engine::Ref<engine::RectTransform> dailyRewardTransform;
  /// Template of a day panel, created under the given parent.
  std::function<DayDailyRewardRender*(engine::SceneObject* parent)> dayDailePref;
  std::vector<engine::Ref<DayDailyRewardRender>> dayDailyRenders;
  /// Card colour of an unlocked day and of the latest unlocked day.
  engine::Color defause = engine::Color::White();
  engine::Color choose = engine::Color::White();
  engine::Sprite imgClaimBtn;
  engine::Sprite imgClaimAdsBtn;
  float timer = 1;
  int maxDay = 0;
  /// Null: the loaded player's data.
  UserSaveData* userSaveData = nullptr;
  /// Asked to close this screen (the screen manager's close); hides the screen when unset.
  std::function<void()> closeScreen;

  /// Asks for the MREC each time the screen is shown.
  void OnEnable() override;
  void Start() override;
  void Update() override;

  /// Builds the day panels and unlocks a due day.
  void InitDailyReward();
  /// Unlocks a due day (at most one) and refreshes the panels.
  void LoadDailyRewardData();
  /// LoadDailyRewardData once a local day has passed since the last unlock; nothing while the
  /// calendar is finished.
  void UnlockDueDay();
  /// Background, shadow, claim button or received mark of every panel.
  void LoadStatusDailyReward();
  /// Hours, minutes and seconds to the next local midnight, "HH:mm:ss".
  static std::string GetTextClaimin();
  void ShowPopupDailyReward(const std::vector<ItemDailyReward>& items);
  void OnCloseUIDaily();

  DailyRewardData& Days();
  DailyInitData& Calendar();
  UserSaveData& Save();

 private:
  void RefreshClaimInPanel();
  bool built_ = false;
};
