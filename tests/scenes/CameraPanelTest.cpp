// The room's camera panel on the real game screens, in reference coordinates: while it is open
// no reward button shows half covered by it and it leaves the placed doll clear, and closing
// it, or leaving the room while it is open, brings the reward column back as it was (the same
// buttons, red dots and timers shown); a shot's confirmation puts away the toast showing before.
#include <gtest/gtest.h>

#include <vector>

#include "data/GameState.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Rect.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Toast.h"
#include "platform/render/Camera.h"
#include "data/UserSaveData.h"
#include "screens/HomeItemController.h"
#include "startup/UserDataManager.h"
#include "screens/PanelScreenShot.h"
#include "screens/UIHome.h"
#include "support/StartupHarness.h"

namespace {

using engine::CanvasGroup;
using engine::Rect;
using engine::SceneObject;

class CameraPanelTest : public testing_support::StartupHarness {
 protected:
  void SetUp() override {
    StartupHarness::SetUp();
    RunStartupIntoGame();
    if (HasFatalFailure()) return;
    home = test.engine().Scenes().FindObjectOfType<UIHome>(true);
    ASSERT_NE(home, nullptr);
    ASSERT_NE(home->gameState, nullptr);
    home->sceneObject().SetActive(true);
    home->gameState->ChangeScreen(GameScreen::Home);
    test.Seconds(1);  // the screen's entrance has played
    column = home->sceneObject().Find("RewardButtons");
    ASSERT_NE(column, nullptr);
    panel = home->sceneObject().GetComponentInChildren<PanelScreenShot>();
    ASSERT_NE(panel, nullptr);
  }

  static Rect Of(const SceneObject& object) { return object.GetComponent<engine::RectTransform>()->ReferenceRect(); }
  // Which of the column's objects show, all the way down (its buttons, their dots and timers).
  std::vector<bool> Shown() const {
    std::vector<bool> shown;
    auto walk = [&](auto& self, const SceneObject& object) -> void {
      for (int i = 0; i < object.ChildCount(); ++i) {
        shown.push_back(object.Child(i)->activeInHierarchy());
        self(self, *object.Child(i));
      }
    };
    walk(walk, *column);
    return shown;
  }
  bool Seen(const SceneObject& object) const { return object.activeInHierarchy() && CanvasGroup::AlphaOf(object) > 0; }
  bool BackAsBefore(const std::vector<bool>& before) const {
    return column->activeInHierarchy() && CanvasGroup::AlphaOf(*column) == 1 && CanvasGroup::BlocksRaycastsAt(*column) &&
           Shown() == before;
  }

  UIHome* home = nullptr;
  SceneObject* column = nullptr;
  PanelScreenShot* panel = nullptr;
};

TEST_F(CameraPanelTest, NoRewardButtonShowsHalfCoveredWhileThePanelIsOpen) {
  const std::vector<bool> before = Shown();
  ASSERT_EQ(column->ChildCount(), 3) << "daily, online, gift packs";
  panel->ShowScreenshotUI();
  test.Seconds(0.5);
  const Rect open = Of(panel->sceneObject());
  int covered = 0;
  for (int i = 0; i < column->ChildCount(); ++i) {
    const SceneObject& button = *column->Child(i);
    const Rect overlap = Of(button).Intersect(open);
    if (overlap.width * overlap.height == 0) continue;
    ++covered;
    EXPECT_FALSE(Seen(button)) << button.name();
  }
  EXPECT_GT(covered, 0) << "the panel reaches the column";
  EXPECT_FALSE(CanvasGroup::BlocksRaycastsAt(*column)) << "unseen buttons take no taps";

  panel->HideScreenshotUI();
  test.Seconds(0.5);
  EXPECT_TRUE(BackAsBefore(before));
}

TEST_F(CameraPanelTest, LeavingTheRoomWithThePanelOpenBringsTheColumnBackWithTheRoom) {
  const std::vector<bool> before = Shown();
  for (double open : {0.1, 0.5}) {  // mid-slide, and open
    panel->ShowScreenshotUI();
    test.Seconds(open);
    home->gameState->ChangeScreen(GameScreen::DollBuild);
    test.Frames(2);
    EXPECT_FALSE(column->activeInHierarchy()) << "the editor shows no reward buttons";
    home->gameState->ChangeScreen(GameScreen::Home);
    test.Frames(2);
    EXPECT_TRUE(BackAsBefore(before)) << open;
  }
}

TEST_F(CameraPanelTest, TheOpenPanelLeavesThePlacedDollClear) {
  UserSaveData* save = UserDataManager::Existing()->userSaveData.get();
  save->CreateNewDoll();
  auto* room = test.engine().Scenes().FindObjectOfType<HomeItemController>(true);
  ASSERT_NE(room, nullptr);
  room->AddItem(save->currentDoll);
  panel->ShowScreenshotUI();
  test.Seconds(0.5);
  // Her frame's body, from her feet to above her head, on screen.
  SceneObject* body = test.engine().Scenes().Find("HomeRoom")->Find("DollContainer/Body");
  ASSERT_NE(body, nullptr);
  const engine::Camera* camera = engine::Camera::main();
  const engine::Vector2 low = camera->WorldToReference(body->transform().position() + engine::Vector3{-1.3f, -2.9f, 0});
  const engine::Vector2 high = camera->WorldToReference(body->transform().position() + engine::Vector3{1.3f, 2.9f, 0});
  const Rect doll{std::min(low.x, high.x), std::min(low.y, high.y), std::abs(high.x - low.x), std::abs(high.y - low.y)};
  const Rect overlap = Of(panel->sceneObject()).Intersect(doll);
  EXPECT_EQ(overlap.width * overlap.height, 0);
}

TEST_F(CameraPanelTest, AShotsConfirmationPutsAwayTheToastShowingBefore) {
  SceneObject* notice = test.engine().Scenes().Find("Canvas")->Find("StoreNotice");
  ASSERT_NE(notice, nullptr);
  notice->SetActive(true);  // the game's folder could not be written
  test.Frames(1);
  ASSERT_EQ(engine::Toast::Showing(), notice->GetComponent<engine::Toast>());
  panel->ShowScreenshotUI();
  test.Seconds(0.5);
  panel->TakeScreenshot();
  test.Seconds(0.8);
  SceneObject* confirmation = panel->sceneObject().Find("Confirmation");
  ASSERT_NE(confirmation, nullptr);
  EXPECT_TRUE(confirmation->activeInHierarchy());
  EXPECT_FALSE(notice->activeSelf()) << "one toast at a time";
  EXPECT_EQ(engine::Toast::Showing(), confirmation->GetComponent<engine::Toast>());
  test.Seconds(3);
  EXPECT_FALSE(confirmation->activeSelf()) << "gone once faded";
  EXPECT_EQ(engine::Toast::Showing(), nullptr);
}

}  // namespace
