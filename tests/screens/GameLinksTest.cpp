// Where the game's own addresses lead on the real game screens (the house ads' clicks): an
// item's address from the mode choice opens the editor on a new doll wearing it with its tab
// open, the themes' address opens the theme selection, and neither takes the player out of a
// show or out of the doll she is dressing.
#include <gtest/gtest.h>

#include "data/GameState.h"
#include "platform/app/Application.h"
#include "platform/core/SceneObject.h"
#include "screens/UIManager.h"
#include "support/StartupHarness.h"

namespace {

class GameLinksTest : public testing_support::StartupHarness {
 protected:
  void SetUp() override {
    StartupHarness::SetUp();
    RunStartupIntoGame();
    if (HasFatalFailure()) return;
    manager = UIManager::instance.get();
    ASSERT_NE(manager, nullptr);
    save = manager->userSaveData;
    ASSERT_TRUE(Shown("Canvas/UIMain")) << "the game starts on the mode choice";
  }
  bool Shown(std::string_view path) {
    engine::SceneObject* object = test.engine().Scenes().Find(path);
    return object && object->activeInHierarchy();
  }
  void Follow(const char* link) {
    EXPECT_TRUE(engine::Application::OpenURL(link)) << "the game's own address never goes to a browser";
    test.Frames(3);
  }
  GameScreen Screen() const { return save->_gameState->screen; }

  UIManager* manager = nullptr;
  UserSaveData* save = nullptr;
};

TEST_F(GameLinksTest, AnItemsAddressOpensTheEditorWearingItAndTheThemesWaitWhileSheIsDressed) {
  Follow("pinafore://item/Hat_00010");
  EXPECT_EQ(Screen(), GameScreen::DollBuild);
  EXPECT_TRUE(Shown("Canvas/UIHome/DollBuildBar"));
  EXPECT_FALSE(Shown("Canvas/UIMain"));
  EXPECT_EQ(save->currentDoll.hat.code, "Hat_00010");
  ASSERT_NE(save->_gameState->currentDressCategory, nullptr);
  EXPECT_EQ(save->_gameState->currentDressCategory->type, DressItemType::Hat) << "after the editor's own first tab";

  Follow("pinafore://item/Bag_00005");
  EXPECT_EQ(save->currentDoll.bag.code, "Bag_00005");
  EXPECT_EQ(save->currentDoll.hat.code, "Hat_00010") << "the same doll, dressed on";
  Follow("pinafore://themes");
  EXPECT_EQ(Screen(), GameScreen::DollBuild) << "the doll under way is kept";
  EXPECT_TRUE(log.Contains("GameLinks: pinafore://themes left as it is"));
}

TEST_F(GameLinksTest, TheThemesAddressOpensTheThemeSelectionAndAShowKeepsItsPlace) {
  Follow("pinafore://themes");
  EXPECT_EQ(Screen(), GameScreen::Show);
  EXPECT_TRUE(Shown("Canvas/UISelectTheme"));
  EXPECT_FALSE(Shown("Canvas/UIMain"));
  Follow("pinafore://item/Hat_00010");
  EXPECT_EQ(Screen(), GameScreen::Show);
  EXPECT_TRUE(Shown("Canvas/UISelectTheme"));
  for (const char* link : {"pinafore://item/NoSuchItem_00001", "pinafore://somewhere"}) {
    log.Clear();
    Follow(link);
    EXPECT_TRUE(log.Contains(std::string("GameLinks: ") + link + " left as it is")) << link;
  }
}

}  // namespace
