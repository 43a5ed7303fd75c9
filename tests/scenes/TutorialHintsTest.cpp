// The tutorial's hints as built on the real game screens, in reference coordinates: every
// hint's hand (the popups' too), placed as when it points for that hint, is clear of the
// hint's caption; the mode choice's two captions sit inside the first card below its title,
// and the hand on either card is inside it and clear of its title and picture; the camera
// panel's hands end above their buttons' names.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "data/Theme.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Rect.h"
#include "platform/ui/RectTransform.h"
#include "screens/UIManager.h"
#include "startup/TouchManager.h"
#include "support/StartupHarness.h"

namespace {

using engine::Rect;
using engine::SceneObject;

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

  static bool Apart(const Rect& a, const Rect& b) {
    const Rect overlap = a.Intersect(b);
    return overlap.width * overlap.height == 0;
  }
  static bool Inside(const Rect& inner, const Rect& outer) {
    return inner.x >= outer.x && inner.xMax() <= outer.xMax() && inner.y >= outer.y && inner.yMax() <= outer.yMax();
  }

  TouchManager* touch = nullptr;
};

TEST_F(TutorialHintsTest, EveryHandIsClearOfItsOwnCaption) {
  // The popups' hints are made with the popups.
  auto* manager = test.engine().Scenes().FindObjectOfType<UIManager>(true);
  ASSERT_NE(manager, nullptr);
  manager->ShowPopupRecommentShow(Theme{});
  manager->ShowPopupSubmitConfirm();
  ASSERT_NE(Hint(13), nullptr);
  ASSERT_NE(Hint(18), nullptr);
  int hints = 0;
  for (int n = 0; n < static_cast<int>(touch->ListTransformTouchs.size()); ++n) {
    if (!Hint(n)) continue;  // no hint for that step
    ++hints;
    EXPECT_TRUE(Apart(HandOn(n), Caption(n))) << "hint " << n;
  }
  EXPECT_EQ(hints, 18) << "every slot but 11 (the new doll ends the dress-up part)";
}

TEST_F(TutorialHintsTest, TheModeChoiceCaptionsSitInTheFirstCardBelowItsTitle) {
  for (int n : {0, 1}) {
    EXPECT_TRUE(Inside(Caption(n), Card("DressUpMode"))) << "hint " << n << ": the list clips what leaves the card";
    EXPECT_TRUE(Apart(Caption(n), Card("DressUpMode", "Title"))) << "hint " << n;
    EXPECT_TRUE(Apart(Caption(n), Card("DressUpMode", "Badge"))) << "hint " << n;
  }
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
