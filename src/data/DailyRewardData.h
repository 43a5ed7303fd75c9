// The daily-login calendar's day arithmetic: which reward days are unlocked, and unlocking
// the next one at the first check after local midnight. Held by the daily-reward screen,
// which refreshes its day panels when LoadDailyData unlocks a day. Main thread only.
// Rule: at most one day unlocks per check and never more than `maxDay` in all; missed days
// are neither lost nor granted in a burst.
#pragma once

#include <cstdint>

#include "data/DailyInitData.h"
#include "data/LocalDateTime.h"

class UserSaveData;

class DailyRewardData {
 public:
  /// `dailyInitData` defaults to the single instance; both must outlive this object.
  explicit DailyRewardData(UserSaveData& userSaveData, DailyInitData& dailyInitData = DailyInitData::Instance());

  DailyInitData* dailyInitData;
  UserSaveData* userSaveData;
  /// The number of days that can ever unlock.
  std::int32_t maxDay = 6;
  /// The saved login-day count as read at the last check.
  std::int32_t dayLogin = 0;
  /// Local time of the last check.
  LocalDateTime dateLogin;

  /// Unlocks the next day when one is due (the save's dayLogin then grows by one and its
  /// dateLogin becomes today's midnight, saved). True when a day was unlocked.
  bool LoadDailyData();
  /// Marks day 0 unlocked; with `dayLogin` days counted so far, whether a new day is due now
  /// (and if so marks day `dayLogin` unlocked).
  bool CheckNewDayDailyReward(std::int32_t dayLogin);
  /// The day record at index `dayLogin`, or null past the calendar's end.
  DayDailyObject* GetReceiveCurrentDaily(std::int32_t dayLogin);
  /// Rebuilds every day's unlocked flag from the saved count: day i is unlocked when i < dayLogin.
  void SetStatusDayDaily();

 private:
  void SetUnlocked(std::int32_t day);
};
