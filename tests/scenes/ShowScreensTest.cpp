// The show's screens as built in the real game scene: the vote's hearts fly out from behind
// the count over the comments panel (under it, a heart reaching the panel was cut off flat at
// its top edge); one show stores one result, whatever is tapped between the send and the
// vote, and the back key on the vote goes on to the feed.
#include <gtest/gtest.h>

#include <vector>

#include "data/UserSaveData.h"
#include "framework/JsonSafety.h"
#include "platform/app/Application.h"
#include "platform/core/SceneObject.h"
#include "platform/input/Input.h"
#include "platform/ui/EventSystem.h"
#include "platform/render/Rect.h"
#include "platform/ui/RectTransform.h"
#include "startup/UserDataManager.h"
#include "support/StartupHarness.h"

namespace {

using engine::SceneObject;

// The objects from the root down to `object`.
std::vector<const SceneObject*> Line(const SceneObject* object) {
  std::vector<const SceneObject*> line;
  for (; object; object = object->parent()) line.insert(line.begin(), object);
  return line;
}

// Interface objects of one canvas are painted in tree order: `a` is painted before `b` when,
// where their lines part, `a`'s side comes first among the siblings.
bool PaintedBefore(const SceneObject* a, const SceneObject* b) {
  std::vector<const SceneObject*> la = Line(a), lb = Line(b);
  std::size_t i = 0;
  while (i < la.size() && i < lb.size() && la[i] == lb[i]) ++i;
  if (i == la.size() || i == lb.size()) return i == la.size();  // a parent is painted before its children
  return la[i]->SiblingIndex() < lb[i]->SiblingIndex();
}

class ShowScreensTest : public testing_support::StartupHarness {
 protected:
  void SetUp() override {
    StartupHarness::SetUp();
    RunStartupIntoGame();
    if (HasFatalFailure()) return;
    card = test.engine().Scenes().Find("Canvas")->Find("UIPopupHolder/PopupVoting/Card");
    ASSERT_NE(card, nullptr);
  }
  SceneObject* Part(const char* name) const {
    SceneObject* part = card->Find(name);
    EXPECT_NE(part, nullptr) << name;
    return part;
  }

  SceneObject* card = nullptr;
};

TEST_F(ShowScreensTest, TheVotesHeartsFlyOverTheCommentsAndFromBehindTheCount) {
  SceneObject* comments = Part("Comments");
  SceneObject* count = Part("Hearts");
  ASSERT_TRUE(comments && count);
  for (const char* name : {"HeartStream", "HeartBurst"}) {
    SceneObject* hearts = Part(name);
    ASSERT_NE(hearts, nullptr);
    EXPECT_TRUE(PaintedBefore(comments, hearts)) << name;
    EXPECT_TRUE(PaintedBefore(hearts, count)) << name;
  }
  // The count painted after the panel covers none of it.
  const engine::Rect overlap = count->GetComponent<engine::RectTransform>()->ReferenceRect().Intersect(
      comments->GetComponent<engine::RectTransform>()->ReferenceRect());
  EXPECT_EQ(overlap.width * overlap.height, 0);
}

}  // namespace

namespace {

// A show played on the real game screens by taps through the input path, as a player would.
class ShowRoundTest : public testing_support::StartupHarness {
 protected:
  void SetUp() override {
    StartupHarness::SetUp();
    engine::EventSystem::InstallFrameHook(test.engine());
    RunStartupIntoGame();
    if (HasFatalFailure()) return;
    canvas = test.engine().Scenes().Find("Canvas");
    ASSERT_NE(canvas, nullptr);
    save = UserDataManager::Existing() ? UserDataManager::Existing()->userSaveData.get() : nullptr;
    ASSERT_NE(save, nullptr);
  }
  SceneObject* At(const std::string& path) const { return canvas->Find(path); }
  bool Shown(const std::string& path) const {
    SceneObject* object = At(path);
    return object && object->activeInHierarchy();
  }
  // Press in one frame, release in the next, on the object's centre; whatever is drawn on top
  // there takes it.
  void Tap(const std::string& path) {
    SceneObject* object = At(path);
    ASSERT_NE(object, nullptr) << path;
    const engine::Vector2 point = object->GetComponent<engine::RectTransform>()->ReferenceCenter();
    engine::Input::InjectPointer(0, engine::PointerPhase::Down, point);
    test.Frames(1);
    engine::Input::InjectPointer(0, engine::PointerPhase::Up, point);
    test.Frames(1);
  }
  // From the mode choice to the show dress-up on the drawn theme.
  void StartShow() {
    test.Seconds(1.5);  // the mode choice's entrance
    Tap("UIMain/ScrollView/PanelChooseMode/ShowMode/BtnModeShow");
    test.Seconds(0.5);
    ASSERT_TRUE(Shown("UISelectTheme"));
    Tap("UISelectTheme/BtnStartTheme");
    test.Seconds(4);
    ASSERT_TRUE(Shown("UIPopupHolder/PopupRecomment"));
    Tap("UIPopupHolder/PopupRecomment/Card/BtnStartShow");
    test.Seconds(1);
    ASSERT_TRUE(Shown("UIHome/SubmitBar/BtnSubmitShow"));
  }
  // An item of the open tab that she does not wear.
  std::string ItemNotWorn() const {
    SceneObject* content = At("UIHome/DressUpPanels/StylePanel/Content");
    for (SceneObject* button : content ? content->Children() : std::vector<SceneObject*>{}) {
      const std::string& name = button->name();
      if (!name.starts_with("BtnItem") || !button->activeInHierarchy()) continue;
      const std::string code = name.substr(7);
      const Kova::Json doll = save->currentDoll;
      const std::string slots = doll.dump();
      if (slots.find("\"" + code + "\"") == std::string::npos) return "UIHome/DressUpPanels/StylePanel/Content/" + name;
    }
    return {};
  }

  SceneObject* canvas = nullptr;
  UserSaveData* save = nullptr;
};

TEST_F(ShowRoundTest, FromSendToTheVoteNothingElseIsTakenAndTheBackKeyLeavesTheVoteForTheFeed) {
  StartShow();
  if (HasFatalFailure()) return;
  const std::string item = ItemNotWorn();
  ASSERT_FALSE(item.empty());
  Tap("UIHome/SubmitBar/BtnSubmitShow");
  test.Seconds(0.5);
  Tap("UIPopupHolder/PopupSubmitConfirm/Card/BtnYes");
  const DollData sent = save->currentDoll;

  // The second before the vote: submit and send again, pick an item, press back.
  Tap("UIHome/SubmitBar/BtnSubmitShow");
  test.Seconds(0.3);
  if (Shown("UIPopupHolder/PopupSubmitConfirm")) Tap("UIPopupHolder/PopupSubmitConfirm/Card/BtnYes");
  Tap(item);
  EXPECT_TRUE(engine::Application::NotifyBack()) << "the key is taken, and does nothing";
  EXPECT_TRUE(Shown("UIHome/SubmitBar"));
  EXPECT_FALSE(Shown("UISelectTheme"));
  test.Seconds(1);
  ASSERT_TRUE(Shown("UIPopupHolder/PopupVoting"));
  EXPECT_FALSE(Shown("UIHome/SendBlocker"));
  ASSERT_EQ(save->dollShowItemData.size(), 1u);
  EXPECT_EQ(save->currentDoll, sent) << "the item picked after the send was not put on";
  EXPECT_EQ(save->dollShowItemData[0].dollDataShow, sent);
  const std::int32_t hearts = save->userInfo.heart;
  EXPECT_EQ(hearts, save->dollShowItemData[0].heart);

  // Back on the vote: the no-thanks way to the feed, the result stored once.
  EXPECT_TRUE(engine::Application::NotifyBack());
  test.Seconds(3);
  EXPECT_FALSE(Shown("UIPopupHolder/PopupVoting"));
  EXPECT_TRUE(Shown("UIInstagram"));
  EXPECT_FALSE(Shown("UIHome"));
  EXPECT_EQ(save->dollShowItemData.size(), 1u);
  EXPECT_EQ(save->userInfo.heart, hearts);
}

}  // namespace
