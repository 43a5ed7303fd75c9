// The online reward on the manual clock: the countdown in the foreground only, claims of a
// few items at a time, groups completing in order, the last group, try-on, the home button,
// the list opening on the current group.
#include <gtest/gtest.h>

#include "rewards/BtnOnlineReward.h"
#include "rewards/UIOnlineReward.h"
#include "scenes/RewardScreens.h"
#include "rewards/RewardsFixture.h"

namespace {

using rewards_test::Code;

RewardOnlineGroup Group(int id, std::initializer_list<std::string> codes) {
  RewardOnlineGroup group;
  group._idOnlineGroup = id;
  for (const auto& code : codes) group.itemOnlineRewards.push_back({code, false});
  return group;
}

// Runs the screen, the countdown and the home button against one save. Claims hand out two items
// at a time and the countdown lasts 125 s, shown as 02:05. Groups of four, three and two items
// need two, two and one claims, which covers an even split, a remainder and a single claim.
class OnlineRewardTest : public rewards_test::RewardsFixture {
 protected:
  OnlineRewardTest() {
    data.dressDb = &dressDb;
    data.rewardOneTime = 2;
    data.timeReward = 125;
    data.rewardOnlineGroups = {Group(1, {Code("Hat", 1), Code("Hat", 2), Code("Hat", 3), Code("Hat", 4)}),
                               Group(2, {Code("Shoes", 1), Code("Shoes", 2), Code("Shoes", 3)}),
                               Group(3, {Code("Shoes", 4), Code("Shoes", 5)})};
  }

  /// The screen, its countdown and the home button, as a start of the game makes them.
  void Start() {
    screen = scenes::CreateOnlineRewardScreen(canvas, canvas);
    screen->onlineRewardData = &data;
    screen->userSaveData = &save;
    countdown = canvas->Find("OnlineCountdown")->GetComponent<TimeCountDownManager>();
    countdown->onlineRewardData = &data;
    screen->InitDataOnlineReward();
    button = scenes::CreateOnlineRewardButton(canvas, screen, 0, 0);
    test.Frames(1);
  }
  // Takes the group's id, which begins at 1, not an index.
  PopupOnlineRewardRender& Card(int id) { return *screen->CardOf(id); }
  std::string States() {
    std::string out;
    // Uses the state's enum value as an index into the letters, so reordering the enum breaks
    // these tests. G is the current group while it counts down, R one ready to receive, T a
    // complete one and N one whose turn has not come. The tests here never expect an A.
    for (int id = 1; id <= 3; ++id) out += "GRATN"[static_cast<int>(Card(id).state)];
    return out;
  }
  void Claim(int id) {
    // Waits 126.5 s, past the end of the countdown, so the card has had time to become ready; a
    // tap before that claims nothing.
    test.Seconds(data.timeReward + 1.5);
    Card(id).ReceiveButton();
  }

  OnlineRewardData data;
  UIOnlineReward* screen = nullptr;
  TimeCountDownManager* countdown = nullptr;
  BtnOnlineReward* button = nullptr;
};

TEST_F(OnlineRewardTest, TheCountdownReadsAtAGlanceAndEndsInClaimNow) {
  Start();
  EXPECT_EQ(button->textTime->text, "Unlocks in\n02:05");
  screen->sceneObject().SetActive(true);
  test.Seconds(0.5);
  EXPECT_EQ(Card(1).textTime->text, "Unlocks in 02:05") << "the card's countdown says what it counts to";
  EXPECT_FALSE(button->redDot->activeSelf());
  EXPECT_EQ(States(), "GNN");
  // Together with the half second above this makes 125.2 s, just past the 125 s countdown.
  test.Seconds(124.7);
  EXPECT_EQ(button->textTime->text, "Claim Now");
  EXPECT_TRUE(button->redDot->activeSelf()) << "a claim is ready";
  test.Seconds(1.2);
  EXPECT_EQ(States(), "RNN") << "switched while the screen is hidden";
}

TEST_F(OnlineRewardTest, TheCountdownStandsStillWhileTheGameIsInTheBackground) {
  Start();
  test.Seconds(60.2);
  // 125 - 60 = 65 s, so 01:05; the extra 0.2 s does not yet take another second off the label.
  EXPECT_EQ(countdown->GetTimecountDown(), "01:05");
  test.engine().SetPaused(true);
  // Far longer than the 65 s left: if paused time counted, the reward would be ready by now.
  test.Seconds(600);
  EXPECT_EQ(countdown->GetTimecountDown(), "01:05");
  test.engine().SetPaused(false);
  test.Seconds(5);
  EXPECT_EQ(countdown->GetTimecountDown(), "01:00");
}

TEST_F(OnlineRewardTest, ClaimsHandOutTheNextItemsAndCompleteGroupsInOrder) {
  Start();
  Card(1).ReceiveButton();  // the countdown is not over: nothing
  EXPECT_TRUE(save.unlockedDress.empty());

  Claim(1);
  EXPECT_EQ(save.unlockedDress, (std::vector<std::string>{Code("Hat", 1), Code("Hat", 2)}));
  EXPECT_EQ(States(), "GNN");
  // The timer is compared before another frame runs, so the claim itself must set it back to the
  // full 125 s.
  EXPECT_EQ(countdown->GetTimer(), 125) << "a claim restarts the countdown";
  EXPECT_TRUE(Card(1).itemOnlineRewardRenders[1]->tick->activeSelf());
  EXPECT_FALSE(Card(1).itemOnlineRewardRenders[2]->tick->activeSelf());
  EXPECT_TRUE(screen->popupColectReward->sceneObject().activeSelf());
  EXPECT_TRUE(save.onlineReward.empty());

  // Takes the last two hats, so the group's id enters onlineReward and the next group becomes
  // current in the same step. After the first claim the id was still absent, because a group is
  // recorded only when it is complete.
  Claim(1);
  EXPECT_TRUE(Unlocked(Code("Hat", 4)));
  EXPECT_EQ(save.onlineReward, std::vector<std::int32_t>{1});
  EXPECT_EQ(States(), "TGN");
  EXPECT_EQ(screen->popupOnlineCurrent.get(), &Card(2));

  Claim(2);
  Claim(2);  // three items, two a claim: the second takes the last one
  EXPECT_TRUE(Unlocked(Code("Shoes", 3)));
  EXPECT_EQ(save.onlineReward, (std::vector<std::int32_t>{1, 2}));
  EXPECT_EQ(States(), "TTG");
  // Counts claims and not groups or items: two for each of the first two groups.
  EXPECT_EQ(save.userInfo.log.count_online_reward, 4);
}

TEST_F(OnlineRewardTest, AWatchedAdTakesTheItemsBeforeTheCountdownEnds) {
  Start();
  test.Seconds(30);
  Card(1).GetNowButton();  // no ad can be shown here: nothing is claimed
  EXPECT_TRUE(save.unlockedDress.empty());
  // Called directly as the step after a finished ad. It gives the same two items as a normal claim
  // and restarts the countdown, though only 30 s have passed.
  Card(1).ClaimByAdReward();  // the ad watched to its end
  EXPECT_EQ(save.unlockedDress, (std::vector<std::string>{Code("Hat", 1), Code("Hat", 2)}));
  EXPECT_EQ(countdown->GetTimer(), 125);
  EXPECT_EQ(save.userInfo.log.count_rewarded_ad_viewed, 1);
  // Needs no wait: a second ad takes hats 3 and 4 and completes the group. The third call finds
  // nothing left and must not raise the ad counter either.
  Card(1).ClaimByAdReward();
  EXPECT_EQ(save.onlineReward, std::vector<std::int32_t>{1});
  Card(1).ClaimByAdReward();  // a late reward for a complete group
  EXPECT_EQ(save.userInfo.log.count_rewarded_ad_viewed, 2);
  EXPECT_EQ(States(), "TGN");
}

TEST_F(OnlineRewardTest, AfterTheLastGroupTheCountdownStopsAndTheLabelEmpties) {
  // Starts with two groups done, so the two items of group 3 go in one claim and end the whole
  // ladder.
  save.onlineReward = {1, 2};
  Start();
  EXPECT_EQ(States(), "TTG");
  Claim(3);
  EXPECT_EQ(States(), "TTT");
  EXPECT_FALSE(screen->popupOnlineCurrent);
  // No exact value is expected; what matters is that it no longer moves during 400 s, more than
  // three full countdowns.
  const float left = countdown->GetTimer();
  test.Seconds(400);
  EXPECT_EQ(countdown->GetTimer(), left);
  EXPECT_EQ(button->textTime->text, "");
  EXPECT_FALSE(button->redDot->activeSelf());
  Card(3).ReceiveButton();
  EXPECT_EQ(save.userInfo.log.count_online_reward, 1);
}

TEST_F(OnlineRewardTest, AGroupUnlockedElsewhereIsCompleteAndDoesNotStopTheWalk) {
  // onlineReward stays empty, so group 1 must be found complete from the dresses alone. In group 2
  // one shoe of three is already owned; a claim skips it and takes shoes 2 and 3. If it counted
  // the owned one, shoe 3 would stay locked and the group would not finish.
  save.unlockedDress = {Code("Hat", 1), Code("Hat", 2), Code("Hat", 3), Code("Hat", 4), Code("Shoes", 1)};
  Start();
  EXPECT_EQ(States(), "TGN");
  EXPECT_TRUE(Card(2).itemOnlineRewardRenders[0]->tick->activeSelf());
  Claim(2);
  EXPECT_TRUE(Unlocked(Code("Shoes", 3)));
  EXPECT_EQ(States(), "TTG");
}

TEST_F(OnlineRewardTest, AStartInTheMiddleOfACountdownBeginsAFullOne) {
  Start();
  test.Seconds(100.2);
  EXPECT_EQ(countdown->GetTimecountDown(), "00:25");
  // Destroying the canvas takes the screen, the countdown and the button with it, and their old
  // pointers must not be used until Start has set them again. The save object lives on, as it
  // would between two runs of the game.
  engine::Destroy(canvas);
  test.Frames(1);
  auto* rect = engine::CreateUIObject("Canvas", nullptr);
  rect->sceneObject().AddComponent<engine::Canvas>();
  canvas = &rect->sceneObject();
  Start();
  EXPECT_EQ(countdown->GetTimecountDown(), "02:05");
}

TEST_F(OnlineRewardTest, TryingOnDressesAFreshDollAndUnlocksNothing) {
  save.onlineReward = {1};
  Start();
  gameState.screen = GameScreen::DollBuild;
  // A hat outside the group, so that finding hat 4 afterwards proves a change. The four hats share
  // one slot and are put on in order, which leaves the last one.
  save.currentDoll.hat.code = Code("Hat", 7);
  screen->sceneObject().SetActive(true);
  Card(1).TryItButton();
  EXPECT_EQ(save.currentDoll.hat.code, Code("Hat", 4)) << "the group's last hat is worn";
  EXPECT_TRUE(save.currentDoll.isNew);
  EXPECT_EQ(gameState.screen, GameScreen::DollBuild);
  EXPECT_TRUE(save.unlockedDress.empty());
  EXPECT_FALSE(screen->sceneObject().activeSelf());
}

// The reward buttons sit in the room and on the theme selection (the show mode before a
// theme is drawn): from either she is tried on in the editor.
TEST_F(OnlineRewardTest, TryingOnFromTheRoomOrTheThemeSelectionOpensTheEditorOnHer) {
  save.onlineReward = {1};
  Start();
  for (GameScreen from : {GameScreen::Home, GameScreen::Show}) {
    gameState.screen = from;
    // Each try-on hides the screen, so it is shown again for the second pass. The doll is fresh
    // each time, so the hat is worn again and not taken off as a repeated try-on would do.
    screen->sceneObject().SetActive(true);
    Card(1).TryItButton();
    EXPECT_EQ(gameState.screen, GameScreen::DollBuild);
    EXPECT_EQ(save.currentDoll.hat.code, Code("Hat", 4));
  }
}

TEST_F(OnlineRewardTest, TheListOpensOnTheCurrentGroup) {
  save.onlineReward = {1, 2};
  Start();
  screen->sceneObject().SetActive(true);
  test.Frames(1);
  const engine::Rect list = screen->groupList->sceneObject().GetComponent<engine::RectTransform>()->ReferenceRect();
  const engine::Rect current = Card(3).sceneObject().GetComponent<engine::RectTransform>()->ReferenceRect();
  // ReferenceRect measures y from the top, so y is the upper edge and yMax() the lower. Both edges
  // of the card must lie within the list, with one pixel allowed for rounding.
  EXPECT_GE(current.y, list.y - 1);
  EXPECT_LE(current.yMax(), list.yMax() + 1) << "the third card, below the fold at first, is scrolled into view";
}

}  // namespace
