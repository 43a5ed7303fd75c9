// Play again from a feed post: the popup shows that show's hearts and picture, and starts the
// same theme; a result whose theme has left the catalogue only closes.
#include <gtest/gtest.h>

#include <memory>

#include "data/CategoryDb.h"
#include "data/GameState.h"
#include "platform/core/SceneObject.h"
#include "platform/storage/Prefs.h"
#include "platform/ui/RectTransform.h"
#include "screens/PopupPlayAgain.h"
#include "support/TestEngine.h"

namespace {

// Fixture that wires the popup by hand to a save and a theme list it owns. A test opens the popup
// with a show's uid, then calls PlayAgain; the callback only notes the theme's name in played, so
// no real show has to start.
class PopupPlayAgainTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Prefs::SetMain(engine::Prefs::InMemory());
    save = std::make_unique<UserSaveData>(gameState, db, categories);
    for (const char* name : {"School", "Beach"}) {
      Theme theme;
      theme.nameId = name;
      themes.themes.push_back(theme);
    }
    // Show "c" names Winter, which is not among the themes added above: its record is found, but
    // there is no theme to play.
    for (auto [uid, theme, heart] : {std::tuple{"a", "School", 12}, std::tuple{"b", "Beach", 30},
                                     std::tuple{"c", "Winter", 5}}) {
      DollShowItemData show;
      show.dollDataShow.uid = uid;
      show.theme = theme;
      show.heart = heart;
      save->dollShowItemData.push_back(show);
    }
    auto* root = engine::CreateUIObject("PopupPlayAgain", engine::SceneObject::Create("Canvas"));
    popup = root->sceneObject().AddComponent<PopupPlayAgain>();
    popup->userData = save.get();
    popup->themeData = &themes;
    popup->heartCurrent = engine::CreateUIObject("Hearts", &root->sceneObject())->sceneObject().AddComponent<engine::Text>();
    popup->itemImg = engine::CreateUIObject("Picture", &root->sceneObject())->sceneObject().AddComponent<engine::Image>();
    popup->onPlayAgain = [this](const Theme& theme) { played.push_back(theme.nameId); };
  }

  testing_support::TestEngine test;
  GameState gameState;
  DressDb db;
  CategoryDb categories;
  ThemeData themes;
  // Declared after the three objects it is built from, so it is destroyed before them.
  std::unique_ptr<UserSaveData> save;
  PopupPlayAgain* popup = nullptr;
  std::vector<std::string> played;
};

TEST_F(PopupPlayAgainTest, ShowsThePostsShowAndPlaysItsThemeAgain) {
  engine::Sprite picture("sprites/ui/heart.png");
  // The second show, not the first: taking the first record by mistake would give 12 and School
  // instead of 30 and Beach.
  popup->InitPopupPlayAgain("b", picture);
  EXPECT_EQ(popup->heartCurrent->text, "30");
  EXPECT_EQ(popup->itemImg->sprite, picture);
  popup->PlayAgain();
  EXPECT_EQ(played, std::vector<std::string>{"Beach"});
  EXPECT_FALSE(popup->sceneObject().activeSelf());
}

TEST_F(PopupPlayAgainTest, AThemeNoLongerInTheCatalogueOnlyCloses) {
  popup->InitPopupPlayAgain("c", engine::Sprite());
  popup->PlayAgain();
  EXPECT_TRUE(played.empty());
  EXPECT_FALSE(popup->sceneObject().activeSelf());
  // The popup last showed "c" with its 5 hearts, so a count left over from that show would fail
  // here.
  popup->InitPopupPlayAgain("unknown", engine::Sprite());
  EXPECT_EQ(popup->heartCurrent->text, "0");
}

}  // namespace
