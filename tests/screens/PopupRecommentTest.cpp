// The recommendation popup on a small catalogue and the manual clock: the theme's texts and
// picture, the recommended items in their slots (an unknown code leaves its slot as made, a
// filled one starts at scale 0 and grows in), the exit closing the popup after 0.5 s and
// advancing the tutorial only while its step is pending; the screen manager's opening of it
// over the show dress-up; the theme's stage on the backdrop during the show only.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "data/CategoryDb.h"
#include "data/GameState.h"
#include "data/ItemDb.h"
#include "data/UserSaveData.h"
#include "platform/anim/FeedbackPlayer.h"
#include "platform/core/SceneObject.h"
#include "platform/storage/Prefs.h"
#include "platform/storage/Resources.h"
#include "platform/ui/RectTransform.h"
#include "screens/PopupRecomment.h"
#include "screens/StageBackdrop.h"
#include "screens/UIManager.h"
#include "startup/TouchManager.h"
#include "support/TestEngine.h"

namespace {

// It holds only a shirt and a hat, so a code such as Skirt_00404 has no entry and plays the
// unknown item in these tests.
constexpr const char* kCatalogue = R"({
  "TShirt_00001": {"type": "TShirt", "id": 1, "code": "TShirt_00001", "item": "a.png",
                   "icon": "sprites/icons/dress/TShirt_00001.png"},
  "Hat_00001": {"type": "Hat", "id": 1, "code": "Hat_00001", "item": "a.png",
                "icon": "sprites/icons/dress/Hat_00001.png"}
})";

// The fixture builds a closed popup with three slots by hand and gives it the same game data in
// each test. The tests then either call Open() themselves or let the screen manager do the
// opening.
class PopupRecommentTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Prefs::SetMain(engine::Prefs::InMemory());
    engine::Resources::SetFolder(PINAFORE_TEST_ASSETS);
    // A fatal failure in SetUp makes googletest skip the test body, so no test goes on with an
    // empty catalogue.
    ASSERT_TRUE(db.ImportFromText(kCatalogue, "recommendation catalogue"));
    // The popup can reach the catalogue through the themes and through the save. Both are given
    // this one, so a code is known to both or to neither.
    themes.dressDb = &db;
    save = std::make_unique<UserSaveData>(gameState, db, categories);
    theme.nameId = "Beach";
    // The two pictures have different file names so that a test can tell which was used: the popup
    // shows bgShow, the stage shows backGround.
    theme.bgShow = Kova::AssetReference{"sprites/themes/beach_show.png"};
    theme.backGround = Kova::AssetReference{"sprites/themes/beach_stage.png"};
    theme.descriptions = {"Sunny", "Breezy", "Salty"};
    // The codes match the slots by position: the shirt goes to slot 0 and the hat to slot 2, while
    // the unknown code in between shows that a gap does not shift the items after it.
    theme.idCode = {"TShirt_00001", "Skirt_00404", "Hat_00001"};

    auto* canvas = engine::SceneObject::Create("Canvas");
    auto* root = engine::CreateUIObject("PopupRecomment", canvas);
    // Switched off before the popup component is added, so its fields are all filled in by the
    // time it is first activated.
    root->sceneObject().SetActive(false);
    popup = root->sceneObject().AddComponent<PopupRecomment>();
    popup->userData = save.get();
    popup->themeData = &themes;
    popup->title = engine::CreateUIObject("Title", &root->sceneObject())->sceneObject().AddComponent<engine::Text>();
    popup->description = engine::CreateUIObject("Text", &root->sceneObject())->sceneObject().AddComponent<engine::Text>();
    popup->imageBackGround = engine::CreateUIObject("Picture", &root->sceneObject())->sceneObject().AddComponent<engine::Image>();
    auto* entrance = root->sceneObject().AddComponent<engine::FeedbackPlayer>();
    for (int i = 0; i < 3; ++i) {
      auto* slot = engine::CreateUIObject("Slot", &root->sceneObject());
      engine::CreateUIObject("Icon", &slot->sceneObject())->sceneObject().AddComponent<engine::Image>();
      popup->itemRecomments.emplace_back(&slot->sceneObject());
      auto grow = engine::ScaleFeedback(slot->sceneObject(), {0, 0, 1}, {1, 1, 1}, {.duration = 0.2});
      // Each slot grows from the scale it has when the entrance plays, not from the 0 given above.
      // A filled slot, set to 0, grows from 0 to 1; the unknown item's slot stands at 1 and so
      // stays at 1 throughout. This must be set before the feedback is moved into the player.
      grow->fromCurrent = true;
      entrance->Add(std::move(grow));
    }
    popup->feedbacks = entrance;
  }
  engine::SceneObject& Slot(int i) { return *popup->itemRecomments[i].get(); }
  // Relies on the icon being the first child made under its slot.
  const engine::Sprite& Icon(int i) { return Slot(i).Child(0)->GetComponent<engine::Image>()->sprite; }
  void Open() {
    popup->sceneObject().SetActive(true);
    popup->InitPopupRecomment(theme);
  }

  // Members are destroyed in reverse order, so the save goes before the state and catalogues it
  // was built from, and the engine goes last.
  testing_support::TestEngine test;
  GameState gameState;
  DressDb db;
  CategoryDb categories;
  ThemeData themes;
  Theme theme;
  std::unique_ptr<UserSaveData> save;
  PopupRecomment* popup = nullptr;
};

TEST_F(PopupRecommentTest, ShowsTheThemeAndGrowsItsKnownItemsIntoTheirSlots) {
  Open();
  EXPECT_EQ(popup->title->text, "Beach");
  // Any of the theme's three descriptions may come up, so the test accepts each of them.
  EXPECT_TRUE(popup->description->text == "Sunny" || popup->description->text == "Breezy" ||
              popup->description->text == "Salty")
      << popup->description->text;
  EXPECT_EQ(popup->imageBackGround->sprite.texture.filename(), "beach_show.png");
  // Checked before a frame runs, while the entrance has not yet moved the scale.
  EXPECT_EQ(Slot(0).transform().localScale.x, 0) << "a filled slot starts from nothing";
  EXPECT_EQ(Slot(1).transform().localScale.x, 1);
  // The icons come from the loader between frames; a slot's image waits hidden.
  EXPECT_FALSE(Slot(0).Child(0)->activeSelf());
  test.Frames(1);
  EXPECT_TRUE(Slot(0).Child(0)->activeSelf());
  EXPECT_EQ(Icon(0).texture.filename(), "TShirt_00001.png");
  EXPECT_EQ(Icon(2).texture.filename(), "Hat_00001.png");
  EXPECT_FALSE(Icon(1).valid()) << "an unknown code leaves the slot as made";
  // Well past the 0.2 s the slots take to grow.
  test.Seconds(0.5);
  for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(Slot(i).transform().localScale.x, 1) << i;
}

TEST_F(PopupRecommentTest, StartingTheShowClosesAfterTheExitAndAdvancesThePendingTutorialStepOnce) {
  gameState.screen = GameScreen::Show;
  // Makes 13 the pending step, stored before the TouchManager exists so that it finds the value
  // when it starts.
  engine::Prefs::Main().SetInt("indexIdolKey", 13);
  auto* tutorial = engine::SceneObject::Create("TouchManager")->AddComponent<TouchManager>();
  tutorial->gameState = &gameState;
  test.Frames(1);

  Open();
  test.Seconds(0.5);
  popup->BtnStartShow();
  test.Seconds(0.4);
  EXPECT_TRUE(popup->sceneObject().activeSelf()) << "the exit is still playing";
  // 0.4 s and 0.2 s add up to 0.6 s, just past the 0.5 s exit.
  test.Seconds(0.2);
  EXPECT_FALSE(popup->sceneObject().activeSelf());
  EXPECT_TRUE(TouchManager::IsDone(13));

  Open();
  popup->BtnStartShow();
  test.Seconds(0.6);
  EXPECT_FALSE(popup->sceneObject().activeSelf());
  EXPECT_FALSE(TouchManager::IsDone(14)) << "a done step is not advanced again";
}

TEST_F(PopupRecommentTest, TheScreenManagerOpensItOverTheShowDressUpOnce) {
  engine::SceneObject* holder = engine::SceneObject::Create("UIPopupHolder");
  auto* manager = engine::SceneObject::Create("UIManager")->AddComponent<UIManager>();
  manager->UIPopupHolder = holder;
  auto* feed = engine::SceneObject::Create("UIInstagram");
  auto* themesScreen = engine::SceneObject::Create("UISelectTheme");
  manager->uiInstagram = feed;
  manager->uiSelectTheme = themesScreen;
  int made = 0;
  // Hands out the fixture's popup and counts the calls, so a count of 1 after two openings shows
  // that the second reused the first popup.
  manager->PopupRecommentTemplate = [&](engine::SceneObject*) {
    ++made;
    return popup;
  };
  manager->ShowPopupRecommentShow(theme);
  manager->ShowPopupRecommentShow(theme);
  EXPECT_EQ(made, 1);
  EXPECT_TRUE(popup->sceneObject().activeSelf());
  EXPECT_EQ(popup->title->text, "Beach");
  EXPECT_FALSE(feed->activeSelf());
  EXPECT_FALSE(themesScreen->activeSelf());
}

TEST_F(PopupRecommentTest, TheStageShowsTheThemeOnlyDuringTheShowThenThePlayersBackground) {
  ItemDb items;
  ASSERT_TRUE(items.ImportFromText(R"({"Background_00001": {"type": "Background", "id": 1,
      "code": "Background_00001", "item": "sprites/items/background/Background_00001.png"}})", "backgrounds"));
  save->userInfo.background.code = "Background_00001";
  auto* object = engine::SceneObject::Create("Background");
  auto* sprite = object->AddComponent<engine::SpriteRenderer>();
  auto* stage = object->AddComponent<Background>();
  stage->itemDb = &items;
  stage->userSaveData = save.get();
  stage->background = sprite;
  auto* backdrop = object->AddComponent<StageBackdrop>();
  backdrop->gameState = &gameState;
  backdrop->background = stage;
  // The show opens before the stage's first frame, whose background arrives late.
  gameState.ChangeScreen(GameScreen::Show);
  // Called before any frame has run, so the player's own background may still load afterwards; the
  // theme's picture must win even then.
  backdrop->ShowTheme(theme);
  test.Frames(3);
  EXPECT_EQ(sprite->sprite.texture.filename(), "beach_stage.png");
  EXPECT_EQ(save->userInfo.background.code, "Background_00001") << "the player's choice is only covered";
  // Leaving the show is enough to bring the player's background back; nothing else tells the
  // backdrop to drop the theme.
  gameState.ChangeScreen(GameScreen::DollBuild);
  test.Frames(3);
  EXPECT_EQ(sprite->sprite.texture.filename(), "Background_00001.png");
}

}  // namespace
