// The tutorial's hints as built on the real game screens, in reference coordinates, each placed
// as when it points (the popups' too, a saved doll in the gallery and placed in the room, the
// camera panel open): every caption sits beside its hand and clear of it, clear of what it
// points at and of what it must leave in sight (the other mode card, the top bar, the
// recommended items, the camera's confirmation and preview), of the doll's face on the screens
// that show her, and inside the screen; the hand on either mode card is inside it and clear of
// its title and picture; the camera panel's hands end above their buttons' names.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "data/GameState.h"
#include "data/Theme.h"
#include "data/UserSaveData.h"
#include "doll/Doll.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Rect.h"
#include "platform/ui/RectTransform.h"
#include "screens/HomeDollList.h"
#include "screens/HomeItemController.h"
#include "screens/PanelScreenShot.h"
#include "screens/UIHome.h"
#include "screens/UIManager.h"
#include "startup/TouchManager.h"
#include "startup/UserDataManager.h"
#include "support/StartupHarness.h"

namespace {

using engine::Rect;
using engine::SceneObject;

constexpr float kScreenWidth = 1080, kScreenHeight = 1920;
// A caption beside its hand: no farther from it than this (reference pixels).
constexpr float kBeside = 120;

class TutorialHintsTest : public testing_support::StartupHarness {
 protected:
  void SetUp() override {
    StartupHarness::SetUp();
    RunStartupIntoGame();
    if (HasFatalFailure()) return;
    touch = TouchManager::instance.get();
    ASSERT_NE(touch, nullptr);
    ASSERT_NE(touch->effectTouch.get(), nullptr);
  }

  static Rect Of(SceneObject* object) { return object->GetComponent<engine::RectTransform>()->ReferenceRect(); }
  SceneObject* Hint(int n) { return touch->ListTransformTouchs[n].get(); }
  Rect Caption(int n) { return Of(Hint(n)->Find("Caption")); }
  Rect HandOn(int n) {
    SceneObject* hand = touch->effectTouch.get();
    hand->SetParent(Hint(n));
    return Of(hand);
  }
  Rect Canvas(const std::string& path) {
    SceneObject* found = test.engine().Scenes().Find("Canvas")->Find(path);
    EXPECT_NE(found, nullptr) << path;
    return found ? Of(found) : Rect{};
  }
  Rect Card(const std::string& entry, const char* part = nullptr) {
    const std::string button = entry == "DressUpMode" ? "BtnModeDressUp" : "BtnModeShow";
    return Canvas("UIMain/ScrollView/PanelChooseMode/" + entry + "/" + button + (part ? "/" + std::string(part) : ""));
  }
  // Her face on screen: a box around her eyes as wide as her head.
  static Rect Face(SceneObject* doll) {
    SceneObject* eyes = doll->Find("Eyes");
    const engine::Vector3 at = eyes->transform().position();
    const float scale = doll->transform().lossyScale().x;
    const engine::Camera* camera = engine::Camera::main();
    const engine::Vector2 low = camera->WorldToReference({at.x - 1.3f * scale, at.y - 1.2f * scale, 0});
    const engine::Vector2 high = camera->WorldToReference({at.x + 1.3f * scale, at.y + 1.3f * scale, 0});
    return Rect{std::min(low.x, high.x), std::min(low.y, high.y), std::abs(high.x - low.x), std::abs(high.y - low.y)};
  }

  static bool Apart(const Rect& a, const Rect& b) {
    const Rect overlap = a.Intersect(b);
    return overlap.width * overlap.height == 0;
  }
  static bool Inside(const Rect& inner, const Rect& outer) {
    return inner.x >= outer.x && inner.xMax() <= outer.xMax() && inner.y >= outer.y && inner.yMax() <= outer.yMax();
  }
  static float Gap(const Rect& a, const Rect& b) {
    const float dx = std::max({0.0f, b.x - a.xMax(), a.x - b.xMax()});
    const float dy = std::max({0.0f, b.y - a.yMax(), a.y - b.yMax()});
    return std::max(dx, dy);
  }

  TouchManager* touch = nullptr;
};

TEST_F(TutorialHintsTest, EveryCaptionSitsBesideItsHandClearOfWhatItPointsAtAndOfHerFace) {
  auto* manager = test.engine().Scenes().FindObjectOfType<UIManager>(true);
  ASSERT_NE(manager, nullptr);
  UserSaveData* save = UserDataManager::Existing()->userSaveData.get();
  // The popups' hints are made with the popups; the gallery shows a saved doll, placed in the
  // room; the camera panel is open, as when its hints show.
  manager->ShowPopupRecommentShow(Theme{});
  manager->ShowPopupSubmitConfirm();
  ASSERT_NE(Hint(13), nullptr);
  ASSERT_NE(Hint(18), nullptr);
  save->CreateNewDoll();
  save->SaveCurrentDoll();
  auto* list = test.engine().Scenes().FindObjectOfType<HomeDollList>(true);
  ASSERT_NE(list, nullptr);
  list->Refresh();
  test.Frames(3);
  auto* room = test.engine().Scenes().FindObjectOfType<HomeItemController>(true);
  ASSERT_NE(room, nullptr);
  room->AddItem(save->dolls.back());
  auto* camera = test.engine().Scenes().FindObjectOfType<PanelScreenShot>(true);
  ASSERT_NE(camera, nullptr);
  camera->ShowScreenshotUI();
  test.Seconds(0.6);
  SceneObject* stageDoll = test.engine().Scenes().Find("DollStage")->Find("Stage/Doll");
  SceneObject* roomDoll = test.engine().Scenes().Find("HomeRoom")->Find("DollContainer/Body/Doll");
  ASSERT_NE(stageDoll, nullptr);
  ASSERT_NE(roomDoll, nullptr);

  const std::string mode = "UIMain/ScrollView/PanelChooseMode/";
  const std::string popups = "UIPopupHolder/";
  const struct {
    int hint;
    std::string target;                 // what the hand points at
    std::vector<std::string> inSight;   // what else the caption leaves in sight
    SceneObject* doll;                  // whose face shows on that screen
  } hints[] = {
      {0, mode + "ShowMode/BtnModeShow", {mode + "DressUpMode/BtnModeDressUp"}, nullptr},
      {1, mode + "DressUpMode/BtnModeDressUp", {mode + "ShowMode/BtnModeShow"}, nullptr},
      {2, "UIHome/DressUpPanels/StylePanel", {}, stageDoll},
      {3, "UIHome/DressUpPanels/CategoryPanel", {"UIHome/DressUpPanels/StylePanel"}, stageDoll},
      {4, "UIHome/DressUpPanels/StylePanel", {}, stageDoll},
      {5, "UIHome/DollBuildBar/BtnSave", {}, stageDoll},
      // The row clips what leaves it and cards stand either side: over the tabs for a moment.
      {6, "UIHome/Gallery/DollList/Content/BtnDollItem1",
       {"UIHome/Gallery/DollList/Content/BtnCreateNewDollItem", "UIHome/Gallery/DollList/Content/BtnImportLook"},
       nullptr},
      {7, "UIHome/TopBar/BtnCamera", {"UIHome/TopBar"}, roomDoll},
      {8, "UIHome/PanelScreenShot/BtnShoot", {}, roomDoll},
      {9, "UIHome/PanelScreenShot/BtnBack",
       {"UIHome/PanelScreenShot/Confirmation", "UIHome/PanelScreenShot/Preview"}, roomDoll},
      {10, "UIHome/Gallery/DollList/Content/BtnCreateNewDollItem",
       {"UIHome/Gallery/DollList/Content/BtnDollItem1", "UIHome/Gallery/DollList/Content/BtnImportLook"}, nullptr},
      {12, "UISelectTheme/BtnStartTheme", {}, nullptr},
      {13, popups + "PopupRecomment/Card/BtnStartShow", {popups + "PopupRecomment/Card/Items"}, nullptr},
      {14, "UIHome/DressUpPanels/StylePanel", {}, stageDoll},
      {15, "UIHome/DressUpPanels/CategoryPanel", {"UIHome/DressUpPanels/StylePanel"}, stageDoll},
      {16, "UIHome/DressUpPanels/StylePanel", {}, stageDoll},
      {17, "UIHome/SubmitBar/BtnSubmitShow", {}, stageDoll},
      {18, popups + "PopupSubmitConfirm/Card/BtnYes", {}, nullptr},
  };
  const Rect screen{0, 0, kScreenWidth, kScreenHeight};
  std::vector<int> covered;
  for (const auto& h : hints) {
    ASSERT_NE(Hint(h.hint), nullptr) << "hint " << h.hint;
    covered.push_back(h.hint);
    const Rect caption = Caption(h.hint), hand = HandOn(h.hint);
    SCOPED_TRACE("hint " + std::to_string(h.hint) + " caption " + std::to_string(caption.x) + "," +
                 std::to_string(caption.y) + " " + std::to_string(caption.width) + "x" + std::to_string(caption.height));
    EXPECT_TRUE(Inside(caption, screen));
    EXPECT_TRUE(Apart(caption, hand)) << "over its own hand";
    EXPECT_LE(Gap(caption, hand), kBeside) << "far from its hand";
    EXPECT_TRUE(Apart(caption, Canvas(h.target))) << "over what it points at";
    for (const std::string& other : h.inSight) EXPECT_TRUE(Apart(caption, Canvas(other))) << "over " << other;
    if (h.doll) {
      EXPECT_TRUE(Apart(caption, Face(h.doll))) << "over her face";
    }
  }
  // Every hint there is, on every screen, is in the table.
  for (int n = 0; n < static_cast<int>(touch->ListTransformTouchs.size()); ++n)
    EXPECT_EQ(Hint(n) != nullptr, std::find(covered.begin(), covered.end(), n) != covered.end()) << "hint " << n;
}

TEST_F(TutorialHintsTest, TheHandOnEitherModeCardIsInsideItClearOfItsTitleAndPicture) {
  for (auto [n, entry] : {std::pair{0, "ShowMode"}, std::pair{1, "DressUpMode"}}) {
    const Rect hand = HandOn(n);
    EXPECT_TRUE(Inside(hand, Card(entry))) << entry;
    EXPECT_TRUE(Apart(hand, Card(entry, "Title"))) << entry;
    EXPECT_TRUE(Apart(hand, Card(entry, "Badge"))) << entry;
  }
}

TEST_F(TutorialHintsTest, TheCameraPanelsHandsEndAboveTheirButtonsNames) {
  for (auto [n, name] : {std::pair{8, "UIHome/PanelScreenShot/BtnShootCaption"},
                         std::pair{9, "UIHome/PanelScreenShot/BtnBackCaption"}})
    EXPECT_TRUE(Apart(HandOn(n), Canvas(name))) << name;
}

}  // namespace
