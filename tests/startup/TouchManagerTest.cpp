// The tutorial's steps on the manual clock: a fresh install's first hints and keys, the save
// that skips the picking steps, the create-new-doll button ending the dress-up part, the show
// counter, the show submitted before its picks, a restart in the middle resuming at the
// stored step, and the hand that is only seen with its hint's screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/SceneObject.h"
#include "platform/storage/Prefs.h"
#include "startup/TouchManager.h"
#include "support/TestEngine.h"

namespace {

using engine::SceneObject;

class TouchManagerTest : public ::testing::Test {
 protected:
  TouchManagerTest() { engine::Prefs::SetMain(engine::Prefs::InMemory()); }

  void Create() {
    {
      engine::BuildScope scope;
      screen = SceneObject::Create("Screen");
      auto* holder = SceneObject::Create("TouchManager");
      touch = holder->AddComponent<TouchManager>();
      touch->gameState = &state;
      hand = SceneObject::Create("Hand", screen);
      touch->effectTouch = hand;
      touch->ListTransformTouchs.clear();
      for (int i = 0; i <= 18; ++i)
        touch->ListTransformTouchs.emplace_back(SceneObject::Create("Hint" + std::to_string(i), screen));
    }
    test.Frames(1);
  }
  void Restart() {
    engine::Destroy(screen);
    engine::Destroy(&touch->sceneObject());
    test.Frames(1);
    Create();
  }
  bool HintShown(int n) {
    SceneObject* hint = touch->ListTransformTouchs[n].get();
    return hint && hint->activeInHierarchy();
  }
  std::vector<int> ShownHints() {
    std::vector<int> shown;
    for (int i = 0; i <= 18; ++i)
      if (HintShown(i)) shown.push_back(i);
    return shown;
  }
  bool HandOn(int n) { return hand->activeInHierarchy() && hand->parent() == touch->ListTransformTouchs[n].get(); }
  static bool Done(int step) { return TouchManager::IsDone(step); }
  static int Stored(const char* key) { return engine::Prefs::Main().GetInt(key, -1); }

  testing_support::TestEngine test;
  GameState state;
  SceneObject* screen = nullptr;
  SceneObject* hand = nullptr;
  TouchManager* touch = nullptr;
};

TEST_F(TouchManagerTest, AFreshInstallAlternatesHintsOneAndZeroThenChoosingDressUpShowsHintTwo) {
  Create();
  EXPECT_EQ(touch->indexDress, 1);
  EXPECT_EQ(touch->indexIdol, 11);
  EXPECT_TRUE(ShownHints().empty());

  touch->PlayToturialMain();
  EXPECT_TRUE(Done(0));
  EXPECT_EQ(ShownHints(), std::vector<int>{1});
  EXPECT_TRUE(HandOn(1));
  test.Seconds(2.05);
  EXPECT_EQ(ShownHints(), std::vector<int>{0});
  EXPECT_TRUE(HandOn(0));
  test.Seconds(2);
  EXPECT_EQ(ShownHints(), std::vector<int>{1});

  TouchManager::NextStep();  // the dress-up mode chosen
  EXPECT_TRUE(Done(1));
  EXPECT_EQ(Stored("indexDressKey"), 2);
  EXPECT_EQ(ShownHints(), std::vector<int>{2});
  test.Seconds(3);
  EXPECT_EQ(ShownHints(), std::vector<int>{2}) << "the ping-pong stopped";
  EXPECT_TRUE(HandOn(2));
}

TEST_F(TouchManagerTest, TheHintAfterStepFourWaitsTwentySeconds) {
  Create();
  for (int i = 0; i < 4; ++i) TouchManager::NextStep();
  EXPECT_TRUE(Done(4));
  test.Seconds(19.9);
  EXPECT_TRUE(ShownHints().empty());
  test.Seconds(0.2);
  EXPECT_EQ(ShownHints(), std::vector<int>{5});
}

TEST_F(TouchManagerTest, SavingTheFirstDollEarlyMarksTheSkippedStepsAndShowsTheRoomHint) {
  Create();
  touch->PlayToturialMain();
  TouchManager::NextStep();  // step 1: counter now 2
  touch->SkipSaveTouch(5);   // what the save does while "TouchStep5" is absent
  TouchManager::NextStep();
  for (int step = 1; step <= 5; ++step) EXPECT_TRUE(Done(step)) << step;
  EXPECT_FALSE(Done(6));
  EXPECT_EQ(Stored("indexDressKey"), 6);
  EXPECT_EQ(ShownHints(), std::vector<int>{6});
}

TEST_F(TouchManagerTest, CreatingANewDollEndsTheDressUpPartWithoutAHint) {
  Create();
  TouchManager::NextStep();
  touch->SkipSaveTouch(5);
  TouchManager::NextStep();  // step 5, hint 6 showing
  touch->SkipSaveTouch(7);
  touch->StopToturial();
  for (int step = 5; step <= 7; ++step) EXPECT_TRUE(Done(step)) << step;
  EXPECT_TRUE(ShownHints().empty());
  EXPECT_FALSE(hand->activeInHierarchy());
}

TEST_F(TouchManagerTest, TheShowModeHasItsOwnCounterWhateverTheDressUpProgress) {
  Create();
  TouchManager::NextStep();  // dress-up step 1
  state.screen = GameScreen::Show;
  TouchManager::NextStep();
  EXPECT_TRUE(Done(11));
  EXPECT_EQ(Stored("indexIdolKey"), 12);
  EXPECT_EQ(Stored("indexDressKey"), 2);
  EXPECT_EQ(ShownHints(), std::vector<int>{12});
}

TEST_F(TouchManagerTest, SubmittingTheShowEarlyMarksItsSkippedStepsAndTheVoteEndsItWithoutAHint) {
  Create();
  state.screen = GameScreen::Show;
  TouchManager::NextStep();  // step 11: the show mode chosen
  TouchManager::NextStep();  // step 12: the draw
  EXPECT_EQ(ShownHints(), std::vector<int>{13});
  touch->SkipSaveTouch(17);  // what the submit does while "TouchStep17" is absent
  TouchManager::NextStep();
  for (int step = 11; step <= 17; ++step) EXPECT_TRUE(Done(step)) << step;
  EXPECT_EQ(Stored("indexIdolKey"), 18);
  EXPECT_EQ(ShownHints(), std::vector<int>{18});
  EXPECT_TRUE(HandOn(18));

  touch->StopToturial();  // the vote opens
  EXPECT_TRUE(Done(18));
  EXPECT_TRUE(ShownHints().empty());
  EXPECT_FALSE(hand->activeInHierarchy());
  EXPECT_FALSE(Done(2)) << "the dress-up part is left as it was";
}

// A restart (the step in memory is 0) or the other mode's progress must not mark the first
// doll's steps when the first show is submitted early, nor the show's when a doll is saved.
TEST_F(TouchManagerTest, SkippingMarksOnlyTheModesOwnSteps) {
  struct Case {
    GameScreen screen;
    int lastStepBefore;  // -1: a restart, nothing completed in this run
    int skipTo;
    int firstMarked;
  } cases[] = {
      {GameScreen::Show, -1, 17, 11},
      {GameScreen::Show, 7, 17, 11},
      {GameScreen::Home, -1, 5, 1},
      {GameScreen::DollBuild, 14, 5, 1},
  };
  for (const Case& c : cases) {
    engine::Prefs::SetMain(engine::Prefs::InMemory());
    Create();
    touch->indexStep = c.lastStepBefore < 0 ? 0 : c.lastStepBefore;
    state.screen = c.screen;
    touch->SkipSaveTouch(c.skipTo);
    for (int step = 0; step <= 18; ++step)
      EXPECT_EQ(Done(step), step >= c.firstMarked && step < c.skipTo) << "skip to " << c.skipTo << ", step " << step;
  }
}

TEST_F(TouchManagerTest, AHintMadeAfterItsStepWasCompletedIsShownAtTheNextBeat) {
  Create();
  engine::SceneObject* later = touch->ListTransformTouchs[2].get();
  touch->ListTransformTouchs[2] = {};  // its popup is made only after the step is completed
  TouchManager::NextStep();
  EXPECT_TRUE(ShownHints().empty());
  touch->ListTransformTouchs[2] = later;
  later->SetActive(false);
  test.Seconds(1.6);
  EXPECT_EQ(ShownHints(), std::vector<int>{2});
  EXPECT_TRUE(HandOn(2));
}

TEST_F(TouchManagerTest, ARestartInTheMiddleResumesAtTheStoredStep) {
  Create();
  touch->PlayToturialMain();
  TouchManager::NextStep();
  TouchManager::NextStep();  // steps 1 and 2 done
  Restart();
  EXPECT_EQ(touch->indexDress, 3);
  TouchManager::NextStep();
  EXPECT_TRUE(Done(3));
  EXPECT_FALSE(Done(4));
  EXPECT_EQ(Stored("indexDressKey"), 4);
  EXPECT_EQ(ShownHints(), std::vector<int>{4});
}

TEST_F(TouchManagerTest, WithoutAManagerNextStepDoesNothingAndAHintOffScreenShowsNoHand) {
  TouchManager::NextStep();
  EXPECT_FALSE(Done(1));

  Create();
  TouchManager::NextStep();
  screen->SetActive(false);  // the player left the screen the hint is on
  EXPECT_FALSE(hand->activeInHierarchy());
  touch->ListTransformTouchs[3] = {};  // a step whose control has no hint
  TouchManager::NextStep();
  screen->SetActive(true);
  test.Seconds(2);
  EXPECT_TRUE(ShownHints().empty());
  EXPECT_FALSE(hand->activeInHierarchy()) << "the hand never points at nothing";
}

}  // namespace
