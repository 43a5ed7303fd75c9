/*
 * Compares the local clock with the saved login date, raises unlocked flags on the calendar's
 * records, and has the save's login time updated only after the check has used the old date.
 */
#include "data/DailyRewardData.h"

#include "data/UserSaveData.h"
#include "platform/core/Time.h"

DailyRewardData::DailyRewardData(UserSaveData& userSaveData, DailyInitData& dailyInitData)
    : dailyInitData(&dailyInitData), userSaveData(&userSaveData) {}

bool DailyRewardData::LoadDailyData() {
  dayLogin = userSaveData->userInfo.dayLogin;
  if (!CheckNewDayDailyReward(dayLogin)) return false;
  userSaveData->UpdateLoginTime();
  return true;
}

bool DailyRewardData::CheckNewDayDailyReward(std::int32_t days) {
  SetUnlocked(0);
  dateLogin = LocalDateTime::FromTm(engine::Time::LocalNow());
  if (days == 0) return true;
  // Whole days since the midnight of the last unlock, truncated: a clock turned back gives
  // a negative count and unlocks nothing until a later midnight.
  const std::int64_t seconds = dateLogin.TotalSeconds() - userSaveData->userInfo.dateLogin.TotalSeconds();
  // With Monday's midnight saved, Monday 23:59 gives 86340 / 86400 = 0 and Tuesday 00:05 gives
  // 86700 / 86400 = 1.
  const std::int64_t wholeDays = seconds / 86400;
  // The count doubles as the index of the next record: with maxDay 6, days = 5 can still unlock
  // index 5, while 6 unlocks nothing.
  if (wholeDays <= 0 || days >= maxDay) return false;
  SetUnlocked(days);
  return true;
}

DayDailyObject* DailyRewardData::GetReceiveCurrentDaily(std::int32_t day) { return dailyInitData->GetDay(day); }

void DailyRewardData::SetStatusDayDaily() {
  const std::int32_t unlocked = userSaveData->userInfo.dayLogin;
  for (std::int32_t i = 0; i < maxDay; ++i) {
    if (DayDailyObject* day = dailyInitData->GetDay(i)) day->statusDay = i < unlocked;
  }
}

void DailyRewardData::SetUnlocked(std::int32_t day) {
  if (DayDailyObject* record = dailyInitData->GetDay(day)) record->statusDay = true;
}
