/*
 * Drives the daily reward calendar with a hand-moved clock and checks which days unlock.
 * LoadDailyData compares today's date with the saved dateLogin, unlocks at most one day per call,
 * raises dayLogin and stamps the date; SetStatusDayDaily turns that count into the flags on the
 * days. The reward object works directly on the fixture's save and calendar, so the tests change
 * those and read the outcome there.
 */
#include "data/DailyRewardData.h"

#include <gtest/gtest.h>

#include <chrono>

#include "data/GameState.h"
#include "data/UserSaveData.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/storage/Prefs.h"
#include "support/TestEngine.h"

namespace {

using std::chrono::hours;
using std::chrono::minutes;

// A six-day calendar, a fresh player, and a manual calendar that starts at a midnight.
class DailyRewardDataTest : public ::testing::Test {
 protected:
  DailyRewardDataTest() {
    engine::Log::SetEchoToStderr(false);
    engine::Prefs::SetMain(engine::Prefs::InMemory());
    // Six days with default values, all still locked.
    calendar.dayDailyObjects.resize(6);
    test.calendar().Advance(hours(10));  // 10:00 on the first day
  }
  ~DailyRewardDataTest() override { engine::Log::SetEchoToStderr(true); }

  std::vector<bool> Unlocked() const {
    std::vector<bool> flags;
    for (const auto& day : calendar.dayDailyObjects) flags.push_back(day.statusDay);
    return flags;
  }

  testing_support::TestEngine test;
  GameState gameState;
  DressDb dressDb;
  CategoryDb categoryDb;
  // Members are built in the order they are declared, so the save must follow the three objects it
  // is given, and the reward object must follow the save and the calendar.
  UserSaveData save{gameState, dressDb, categoryDb};
  DailyInitData calendar;
  DailyRewardData daily{save, calendar};
};

TEST_F(DailyRewardDataTest, FirstCheckUnlocksDayZeroAndStampsTodaysMidnight) {
  EXPECT_TRUE(daily.LoadDailyData());
  EXPECT_EQ(save.userInfo.dayLogin, 1);
  EXPECT_EQ(save.userInfo.dateLogin.hour, 0);
  EXPECT_EQ(save.userInfo.dateLogin, LocalDateTime::FromTm(engine::Time::LocalNow()).Date());
  EXPECT_EQ(Unlocked(), (std::vector<bool>{true, false, false, false, false, false}));
  // 10:00 plus 13:59 is 23:59, the last minute of the same date, so nothing more unlocks.
  test.calendar().Advance(hours(13) + minutes(59));  // 23:59 the same day
  EXPECT_FALSE(daily.LoadDailyData());
  EXPECT_EQ(save.userInfo.dayLogin, 1);
}

TEST_F(DailyRewardDataTest, OneDayPerCheckAfterMidnightWhateverTheGap) {
  daily.LoadDailyData();
  // 10:00 plus 14:01 is 00:01 on the next date. It is the change of date that counts, not 24 hours
  // passed.
  test.calendar().Advance(hours(14) + minutes(1));  // 00:01 the next day
  EXPECT_TRUE(daily.LoadDailyData());
  EXPECT_FALSE(daily.LoadDailyData()) << "at most one a check";
  // Three days away still unlock just one day, so the count goes from 2 to 3 and not to 5.
  test.calendar().Advance(hours(24 * 3));  // three days away
  EXPECT_TRUE(daily.LoadDailyData());
  EXPECT_FALSE(daily.LoadDailyData());
  EXPECT_EQ(save.userInfo.dayLogin, 3);
  EXPECT_EQ(Unlocked(), (std::vector<bool>{true, true, true, false, false, false}));
}

TEST_F(DailyRewardDataTest, NothingUnlocksAfterTheLastDayOrWithTheClockTurnedBack) {
  for (int day = 0; day < 6; ++day) {
    EXPECT_TRUE(daily.LoadDailyData()) << day;
    test.calendar().Advance(hours(24));
  }
  EXPECT_EQ(save.userInfo.dayLogin, 6);
  test.calendar().Advance(hours(24 * 30));
  EXPECT_FALSE(daily.LoadDailyData());

  // Lowers the count so that days remain to be unlocked. The refusal below can then only come from
  // the clock, which now stands before the saved date.
  save.userInfo.dayLogin = 2;
  test.calendar().Advance(-hours(24 * 40));
  EXPECT_FALSE(daily.LoadDailyData());
}

TEST_F(DailyRewardDataTest, StatusFollowsTheSavedCountAndDaysAreLookedUpByIndex) {
  save.userInfo.dayLogin = 4;
  daily.maxDay = 5;
  calendar.dayDailyObjects[5].statusDay = true;  // beyond maxDay: left alone
  daily.SetStatusDayDaily();
  // Four days counted opens indexes 0 to 3. Index 4 is closed, and index 5 keeps its flag because
  // maxDay is 5.
  EXPECT_EQ(Unlocked(), (std::vector<bool>{true, true, true, true, false, true}));
  EXPECT_EQ(daily.GetReceiveCurrentDaily(2), &calendar.dayDailyObjects[2]);
  // The valid indexes are 0 to 5, so 6 gives null.
  EXPECT_FALSE(daily.GetReceiveCurrentDaily(6));
}

}  // namespace
