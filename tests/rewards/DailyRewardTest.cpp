// The daily calendar on a settable local date: the first start, midnight, missed days, a
// device clock turned back or forward, claims, and the home button's dot and countdown.
#include <gtest/gtest.h>

#include "rewards/BtnDaily.h"
#include "rewards/UIDailyReward.h"
#include "scenes/RewardScreens.h"
#include "rewards/RewardsFixture.h"

namespace {

using rewards_test::Code;

// Runs the home button and the calendar screen against one save and one calendar, as both can move
// the day on. In the save, dayLogin counts the unlocked days, dateLogin holds the date of the last
// unlock, and dailyReward lists claimed days as zero-based indices in the order they were claimed.
class DailyRewardTest : public rewards_test::RewardsFixture {
 protected:
  DailyRewardTest() {
    // Six days: day 3 (index 2) is claimed by a rewarded ad; day 5 has a code no catalogue has.
    for (int i = 0; i < 6; ++i) {
      DayDailyObject day;
      day.itemDailyRewards.push_back({ItemDailyType::Dress, Code("Hat", i + 1)});
      calendar.dayDailyObjects.push_back(day);
    }
    // Day 2 gives a dress and an item, which are saved in separate lists, so one claim has to fill
    // both.
    calendar.dayDailyObjects[1].itemDailyRewards.push_back({ItemDailyType::Item, Code("Pet", 1)});
    calendar.dayDailyObjects[2].checkClaimAds = true;
    // Replaces the day's hat instead of adding to it, so claiming day 5 unlocks nothing yet still
    // counts as a claim.
    calendar.dayDailyObjects[4].itemDailyRewards = {{ItemDailyType::Dress, "Hat_09999"}};
    calendar.dressDb = &dressDb;
    calendar.itemDb = &itemDb;

    // The screen comes first because the button is created with a pointer to it. Both get the
    // addresses of fixture members, so a change to save or calendar in a test is seen by them
    // directly.
    screen = scenes::CreateDailyRewardScreen(canvas);
    screen->userSaveData = &save;
    screen->dailyInitData = &calendar;
    button = scenes::CreateDailyRewardButton(canvas, screen, 0, 0);
    button->userData = &save;
    button->dailyInitData = &calendar;
  }

  void Open() {
    screen->sceneObject().SetActive(true);
    test.Frames(1);
  }
  // Takes a zero-based index, so Panel(0) is the one that reads "Day 1"; at() throws on an index
  // past the last panel.
  DayDailyRewardRender& Panel(int day) { return *screen->dayDailyRenders.at(day); }
  // Reads the object's own flag and ignores its parents, so a mark can be checked while its screen
  // is hidden. An empty reference counts as not shown.
  bool Shown(const engine::Ref<engine::SceneObject>& object) { return object && object->activeSelf(); }
  template <class T>
  bool Shown(const engine::Ref<T>& component) {
    return component && component->sceneObject().activeSelf();
  }
  /// Each panel: "L" locked, "C" claimable, "R" received.
  std::string Panels() {
    std::string out;
    // The shadow is looked at first, then the received mark; "C" is what remains when neither is
    // shown. A day that needs an ad therefore also reads "C" until it is claimed.
    for (int i = 0; i < 6; ++i) out += Shown(Panel(i).shadow) ? 'L' : Shown(Panel(i).received) ? 'R' : 'C';
    return out;
  }
  /// One second of play, so the home button checks the date.
  void PlayASecond() { test.Seconds(1.05); }

  DailyInitData calendar;
  UIDailyReward* screen = nullptr;
  BtnDaily* button = nullptr;
};

TEST_F(DailyRewardTest, TheFirstStartUnlocksDayOneAndCountsDownToMidnight) {
  // A single frame must be enough to grant the first day, before the test opens the calendar.
  test.Frames(1);
  EXPECT_EQ(save.userInfo.dayLogin, 1);
  // Only the date is kept, with the time set to midnight, so later checks compare whole days and
  // the hour of play does not matter.
  EXPECT_EQ(save.userInfo.dateLogin.ToIso(), "2024-10-04T00:00:00");
  EXPECT_TRUE(Shown(button->dotRed));
  Open();
  EXPECT_EQ(Panels(), "CLLLLL");
  EXPECT_EQ(Panel(0).textDay->text, "Day 1");
  EXPECT_TRUE(Shown(Panel(1).textClaimIn));
  EXPECT_EQ(Panel(1).textClaimIn->text, "Unlocks in\n13:59:59");
  EXPECT_TRUE(Shown(Panel(0).glow)) << "the latest unlocked day glows";
  EXPECT_FALSE(Shown(Panel(1).glow));
}

TEST_F(DailyRewardTest, ClaimingUnlocksTheItemsTicksThemAndShowsThePopupOnce) {
  test.Frames(1);
  Open();
  Panel(0).ClaimBtn();
  EXPECT_TRUE(Unlocked(Code("Hat", 1)));
  EXPECT_EQ(save.dailyReward, std::vector<std::int32_t>{0});
  EXPECT_EQ(save.userInfo.log.count_daily_reward, 1);
  EXPECT_EQ(Panels(), "RLLLLL");
  EXPECT_TRUE(Shown(Panel(0).itemRewards[0]->tick));
  EXPECT_TRUE(screen->popupGetReward->sceneObject().activeSelf());

  // The save list and the log counter are checked together: a repeated claim must change neither,
  // or the statistics would drift from the rewards given.
  Panel(0).ClaimBtn();  // a second tap or a late callback
  EXPECT_EQ(save.dailyReward, std::vector<std::int32_t>{0});
  EXPECT_EQ(save.userInfo.log.count_daily_reward, 1);
  Panel(3).ClaimBtn();  // a locked day
  EXPECT_EQ(save.dailyReward, std::vector<std::int32_t>{0});

  PlayASecond();
  EXPECT_FALSE(Shown(button->dotRed));
  EXPECT_EQ(button->timeCDReward->text, "Unlocks in\n13:59:59");
  EXPECT_TRUE(Shown(button->timeCDReward));
  EXPECT_EQ(save.userInfo.dayLogin, 1) << "nothing new the same day";
}

TEST_F(DailyRewardTest, TheNextDayUnlocksExactlyAtMidnight) {
  test.Frames(1);
  Open();
  Panel(0).ClaimBtn();
  SetLocalTime(0, 23, 59, 58);
  PlayASecond();
  EXPECT_EQ(button->timeCDReward->text, "Unlocks in\n00:00:01");
  EXPECT_EQ(save.userInfo.dayLogin, 1);
  // The first argument counts days from 2024-10-04, so this is 2024-10-05 at 00:00:00, the
  // earliest moment at which day 2 may open.
  SetLocalTime(1, 0, 0, 0);
  PlayASecond();
  EXPECT_EQ(save.userInfo.dayLogin, 2);
  EXPECT_EQ(save.userInfo.dateLogin.ToIso(), "2024-10-05T00:00:00");
  EXPECT_EQ(Panels(), "RCLLLL") << "the open screen follows";
  EXPECT_TRUE(Shown(Panel(1).glow));
  EXPECT_FALSE(Shown(Panel(0).glow));
  EXPECT_TRUE(Shown(button->dotRed));
}

TEST_F(DailyRewardTest, TheOpenCalendarUnlocksTheNextDayAtMidnightWithTheHomeButtonHidden) {
  test.Frames(1);
  Open();
  // With the button inactive the screen has to notice midnight by itself; without its own check
  // dayLogin would stay at 1.
  button->sceneObject().SetActive(false);  // opening the calendar hides the screen behind it
  SetLocalTime(0, 23, 59, 58);
  PlayASecond();
  EXPECT_EQ(Panel(1).textClaimIn->text, "Unlocks in\n00:00:01");
  SetLocalTime(1, 0, 0, 1);
  PlayASecond();
  EXPECT_EQ(save.userInfo.dayLogin, 2);
  // Day 1 was not claimed here and stays claimable beside day 2. The countdown moves on to the
  // third panel: a second after 00:00:01, 23:59:58 is left.
  EXPECT_EQ(Panels(), "CCLLLL");
  EXPECT_FALSE(Shown(Panel(1).textClaimIn));
  EXPECT_TRUE(Shown(Panel(2).textClaimIn));
  EXPECT_EQ(Panel(2).textClaimIn->text, "Unlocks in\n23:59:58");
}

TEST_F(DailyRewardTest, MissedDaysAreNeitherLostNorGrantedInABurst) {
  test.Frames(1);
  SetLocalTime(3, 9, 0);  // three days away
  // Several checks on the same date show that the three missed days are not paid out one per
  // check: the first raises dayLogin to 2, the others find that date already stored.
  for (int i = 0; i < 5; ++i) PlayASecond();
  EXPECT_EQ(save.userInfo.dayLogin, 2);
  SetLocalTime(3, 23, 0);
  PlayASecond();
  EXPECT_EQ(save.userInfo.dayLogin, 2) << "at most one a calendar day";
  SetLocalTime(4, 0, 30);
  PlayASecond();
  EXPECT_EQ(save.userInfo.dayLogin, 3);
}

TEST_F(DailyRewardTest, AClockMovedBackOrForwardGrantsNoExtraDayAndLosesNoClaim) {
  test.Frames(1);
  Open();
  Panel(0).ClaimBtn();
  SetLocalTime(-7, 12, 0);  // back a week
  for (int i = 0; i < 3; ++i) PlayASecond();
  EXPECT_EQ(save.userInfo.dayLogin, 1);
  EXPECT_EQ(save.userInfo.dateLogin.ToIso(), "2024-10-04T00:00:00") << "an earlier date is ignored";
  SetLocalTime(365, 12, 0);  // forward a year
  for (int i = 0; i < 3; ++i) PlayASecond();
  EXPECT_EQ(save.userInfo.dayLogin, 2) << "one day, not a year of them";
  // The unlock a year ahead was stored with that later date, so the true date now counts as an
  // earlier one and grants nothing. The claim of day 1 is kept throughout.
  SetLocalTime(1, 12, 0);  // and back to the true date
  for (int i = 0; i < 3; ++i) PlayASecond();
  EXPECT_EQ(save.userInfo.dayLogin, 2);
  EXPECT_EQ(save.dailyReward, std::vector<std::int32_t>{0});
  EXPECT_EQ(Panels(), "RCLLLL");
}

TEST_F(DailyRewardTest, DaysClaimInAnyOrderAndTheDotStaysWhileOneWaits) {
  for (int day = 0; day < 4; ++day) {
    SetLocalTime(day, 10, 0);
    PlayASecond();
  }
  EXPECT_EQ(save.userInfo.dayLogin, 4);
  Open();
  // Claimed out of order on purpose: the list becomes {3, 1}, so code that reads it must search
  // for a day and cannot rely on sorting or on the list's length.
  Panel(3).ClaimBtn();
  Panel(1).ClaimBtn();
  EXPECT_TRUE(Unlocked(Code("Hat", 2)));
  EXPECT_EQ(save.unlockedItem, std::vector<std::string>{Code("Pet", 1)});
  PlayASecond();
  EXPECT_TRUE(Shown(button->dotRed));
  Panel(2).ClaimBtn();  // needs a rewarded ad: not shown, stays unclaimed
  EXPECT_EQ(save.dailyReward, (std::vector<std::int32_t>{3, 1}));
  EXPECT_TRUE(Shown(Panel(2).btnClaim));
  // The button's picture is what tells the player that a day costs an ad, so an ad day and a plain
  // day must get different sprites.
  EXPECT_EQ(Panel(2).btnClaim->sceneObject().GetComponent<engine::Image>()->sprite, screen->imgClaimAdsBtn);
  EXPECT_EQ(Panel(1).btnClaim->sceneObject().GetComponent<engine::Image>()->sprite, screen->imgClaimBtn);
  // Calls the step that follows a finished ad directly, since ClaimBtn cannot show one here. It
  // records the view and the claim, and a second delivery must add to neither list nor counter.
  Panel(2).ClaimByAdReward();  // the ad watched to its end
  EXPECT_EQ(save.dailyReward, (std::vector<std::int32_t>{3, 1, 2}));
  EXPECT_TRUE(Unlocked(Code("Hat", 3)));
  EXPECT_EQ(save.userInfo.log.count_rewarded_ad_viewed, 1);
  EXPECT_EQ(save.userInfo.log.count_daily_reward, 3);
  Panel(2).ClaimByAdReward();  // a reward delivered twice
  EXPECT_EQ(save.userInfo.log.count_daily_reward, 3);
  PlayASecond();
  EXPECT_TRUE(Shown(button->dotRed)) << "day 1 still waits";
}

TEST_F(DailyRewardTest, TheCalendarEndsAfterItsLastDay) {
  // Twelve dates against six days: dayLogin must stop at 6, as a higher value would point past the
  // last panel.
  for (int day = 0; day < 12; ++day) {
    SetLocalTime(day, 10, 0);
    PlayASecond();
  }
  EXPECT_EQ(save.userInfo.dayLogin, 6);
  Open();
  for (int day = 0; day < 6; ++day) Panel(day).ClaimBtn();
  EXPECT_EQ(save.dailyReward.size(), 5u) << "the ad day is left";
  EXPECT_FALSE(Unlocked("Hat_09999")) << "an unknown code is skipped";
  // Writes the ad day's index straight into the save to complete the set. The button reads the
  // save again at its next check and drops both dot and countdown.
  save.dailyReward.push_back(2);
  PlayASecond();
  EXPECT_TRUE(button->AllClaimed());
  EXPECT_FALSE(Shown(button->dotRed));
  EXPECT_FALSE(Shown(button->timeCDReward));
  EXPECT_FALSE(screen->dayDailyClaimIn) << "no day left to count down to";
}

}  // namespace
