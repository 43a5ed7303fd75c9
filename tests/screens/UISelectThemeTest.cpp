// The theme draw on the manual clock and a seeded random: every player's first draw lands on
// the second theme, later draws on the last random pick (the highlight shown last), the
// switch to the show dress-up 3 s after the press on a new doll, the screen locked meanwhile,
// and back to the mode choice.
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "data/CategoryDb.h"
#include "data/GameState.h"
#include "data/UserSaveData.h"
#include "platform/core/Random.h"
#include "platform/core/SceneObject.h"
#include "platform/storage/Prefs.h"
#include "platform/ui/RectTransform.h"
#include "screens/UISelectTheme.h"
#include "support/TestEngine.h"

namespace {

// Builds the theme screen by hand over five named themes, with a template for the tiles and a list
// that records each theme handed to onShowTheme. Time moves through the test engine alone, so the
// tests can stop at a chosen moment between the press, the end of the draw and the switch to the
// show.
class UISelectThemeTest : public ::testing::Test {
 protected:
  // The step is the length of one frame in seconds. A derived fixture passes a longer one to slow
  // the draw down while the three-second wait stays the same.
  explicit UISelectThemeTest(double frameStep = 1.0 / 60.0) : test(frameStep) {}
  void SetUp() override {
    engine::Prefs::SetMain(engine::Prefs::InMemory());
    save = std::make_unique<UserSaveData>(gameState, db, categories);
    save->CreateNewDoll();
    // The order matters: "Beach" stands at index 1, the second theme, where a player's first draw
    // has to land.
    for (const char* name : {"School", "Beach", "Camping", "Concert", "Party"}) {
      Theme theme;
      theme.nameId = name;
      themes.themes.push_back(theme);
    }
    auto* canvas = engine::SceneObject::Create("Canvas");
    auto* root = engine::CreateUIObject("UISelectTheme", canvas);
    screen = root->sceneObject().AddComponent<UISelectTheme>();
    screen->userData = save.get();
    screen->themeData = &themes;
    screen->themeGroupTransform = &engine::CreateUIObject("Group", &root->sceneObject())->sceneObject();
    screen->themeTemplate = [](engine::SceneObject* parent) {
      auto* tile = engine::CreateUIObject("Theme", parent)->sceneObject().AddComponent<ThemeRender>();
      tile->boderTheme = &engine::CreateUIObject("Border", &tile->sceneObject())->sceneObject();
      tile->sparkles = engine::CreateUIObject("Sparkles", &tile->sceneObject())->sceneObject().AddComponent<engine::ParticleSystem>();
      tile->sparkles->duration = 1;
      return tile;
    };
    screen->StartTheme = engine::CreateUIObject("Start", &root->sceneObject())->sceneObject().AddComponent<engine::Button>();
    screen->panelRaycast = &engine::CreateUIObject("Blocker", &root->sceneObject())->sceneObject();
    screen->onShowTheme = [this](const Theme& theme) { shown.push_back(theme.nameId); };
    // Comes last because it builds one tile per theme through the template, so the themes, the
    // group and the template must be set by then.
    screen->InitGroupSelectTheme();
  }
  /// Draws and returns the drawn theme's position.
  int Draw() {
    screen->sceneObject().SetActive(true);
    screen->SelectTheme();
    // Long enough for the draw to finish at 60 frames a second, yet short of the three seconds
    // after which the screen switches to the show and hides itself.
    test.Seconds(2.5);
    // themeSelected points into the themes vector, so subtracting its start gives the index. This
    // holds while the vector is not resized, and after a draw that did select a theme.
    return static_cast<int>(screen->themeSelected - themes.themes.data());
  }

  testing_support::TestEngine test;
  GameState gameState;
  DressDb db;
  CategoryDb categories;
  ThemeData themes;
  std::unique_ptr<UserSaveData> save;
  UISelectTheme* screen = nullptr;
  std::vector<std::string> shown;
};

TEST_F(UISelectThemeTest, TilesFollowTheCatalogueAndTheFirstIsHighlighted) {
  ASSERT_EQ(screen->themeRenders.size(), 5u);
  EXPECT_EQ(screen->HighlightedTile(), 0);
  EXPECT_EQ(screen->themeSelected, nullptr) << "building the tiles draws nothing";
}

TEST_F(UISelectThemeTest, FirstDrawOfEveryPlayerLandsOnTheSecondTheme) {
  for (std::uint64_t seed : {1u, 7u, 99u, 2024u}) {
    // Fresh preferences drop the first-play key the previous draw stored, so each seed stands for
    // a new player. The seeds differ to show that chance has no part in the first draw.
    engine::Prefs::SetMain(engine::Prefs::InMemory());
    engine::Random::InitState(seed);
    EXPECT_EQ(Draw(), 1) << seed;
    EXPECT_EQ(screen->HighlightedTile(), 1) << seed;
    EXPECT_TRUE(screen->themeRenders[1]->sparkles->isEmitting()) << "the drawn tile sparkles";
    EXPECT_TRUE(engine::Prefs::Main().HasKey(UISelectTheme::FirstPlayIdolModeSessionKey));
    // With the 2.5 s inside Draw this passes the three-second switch, so the screen has hidden
    // itself and the next Draw shows it anew.
    test.Seconds(1);
  }
}

TEST_F(UISelectThemeTest, LaterDrawsEndOnTheLastPickShown) {
  // The key being present is what makes this a returning player; without it the first of the
  // twelve draws would be fixed on index 1.
  engine::Prefs::Main().SetString(UISelectTheme::FirstPlayIdolModeSessionKey, "01/01/2026 10:00:00");
  std::vector<int> drawn;
  for (int i = 0; i < 12; ++i) {
    int index = Draw();
    EXPECT_EQ(screen->HighlightedTile(), index);
    drawn.push_back(index);
    test.Seconds(1);
  }
  // At least three different themes in twelve draws. A draw stuck on one tile, or switching
  // between two, would fail.
  EXPECT_GT(std::set<int>(drawn.begin(), drawn.end()).size(), 2u) << "the draw is random";
}

TEST_F(UISelectThemeTest, ShowOpensThreeSecondsAfterThePressOnANewDoll) {
  auto* title = engine::CreateUIObject("TextTitleShow", &screen->sceneObject())->sceneObject().AddComponent<engine::Text>();
  screen->textTitleShow = title;
  std::string oldDoll = save->currentDoll.uid;
  screen->sceneObject().SetActive(true);
  // The lock is checked right after the press with no frame in between: the button and the blocker
  // must change within the call, or a second press could start another draw.
  screen->SelectTheme();
  EXPECT_FALSE(screen->StartTheme->interactable);
  EXPECT_TRUE(screen->panelRaycast->activeSelf());
  test.Seconds(2.9);
  EXPECT_TRUE(shown.empty());
  test.Seconds(0.2);
  // The preferences are fresh, so this is a first draw and the theme is known to be "Beach".
  EXPECT_EQ(shown, std::vector<std::string>{"Beach"});
  EXPECT_EQ(title->text, "Beach") << "the show dress-up's title";
  EXPECT_EQ(gameState.screen, GameScreen::Show);
  EXPECT_NE(save->currentDoll.uid, oldDoll);
  EXPECT_FALSE(screen->sceneObject().activeSelf());
  EXPECT_EQ(save->userInfo.log.count_user_play_idol_build, 1);

  // The button and blocker are still locked when the screen hides, so showing it again has to
  // restore them.
  screen->sceneObject().SetActive(true);
  EXPECT_TRUE(screen->StartTheme->interactable) << "unlocked when shown again";
  EXPECT_FALSE(screen->panelRaycast->activeSelf());
}

// At 6 frames a second each of the 20 picks takes a whole frame: the draw ends after 3.3 s.
class SlowFramesThemeTest : public UISelectThemeTest {
 protected:
  // 20 picks at one frame of 1/6 s each take about 3.33 s, longer than the three-second wait.
  SlowFramesThemeTest() : UISelectThemeTest(1.0 / 6.0) {}
};

TEST_F(SlowFramesThemeTest, TheSwitchWaitsForTheDrawAndOpensTheDrawnTheme) {
  for (int show = 0; show < 3; ++show) {
    screen->sceneObject().SetActive(true);
    screen->SelectTheme();
    // Past the three seconds but before the draw's end at about 3.33 s. A switch that went by the
    // clock alone would already have opened a theme that was not final.
    test.Seconds(3.05);
    EXPECT_EQ(shown.size(), static_cast<std::size_t>(show)) << "the draw is still picking";
    // Brings the total to 3.55 s, beyond the end of the draw, so exactly one more show must have
    // opened.
    test.Seconds(0.5);
    ASSERT_EQ(shown.size(), static_cast<std::size_t>(show + 1)) << show;
    EXPECT_EQ(shown.back(), themes.themes[screen->HighlightedTile()].nameId) << "the tile the draw stopped on";
    EXPECT_EQ(screen->themeSelected, &themes.themes[screen->HighlightedTile()]);
    EXPECT_FALSE(screen->sceneObject().activeSelf());
    EXPECT_EQ(gameState.screen, GameScreen::Show);
  }
  // Just the first round is a first draw; the later ones are random, which is why they are
  // compared with the highlighted tile instead of a name.
  EXPECT_EQ(shown.front(), "Beach") << "the first draw";
}

TEST_F(UISelectThemeTest, ADrawWithNoTilesLetsTheScreenGo) {
  // The tile objects are destroyed first, a frame lets that take effect, and then the list is
  // emptied so that no pointer to a dead tile remains.
  for (auto& tile : screen->themeRenders) engine::Destroy(&tile->sceneObject());
  test.Frames(1);
  screen->themeRenders.clear();
  screen->sceneObject().SetActive(true);
  screen->SelectTheme();
  // Beyond the usual switch time: with nothing to draw no theme is shown, and the screen must
  // unlock itself, since the player would otherwise be stuck behind the blocker.
  test.Seconds(3.5);
  EXPECT_TRUE(shown.empty());
  EXPECT_TRUE(screen->StartTheme->interactable);
  EXPECT_FALSE(screen->panelRaycast->activeSelf());
}

TEST_F(UISelectThemeTest, BackGoesHomeOnANewDoll) {
  int backs = 0;
  screen->onBack = [&] { ++backs; };
  std::string oldDoll = save->currentDoll.uid;
  // Leaving also replaces the current doll, so the outfit in progress is not carried over to the
  // home screen.
  screen->ShowUiMain();
  EXPECT_EQ(backs, 1);
  EXPECT_EQ(gameState.screen, GameScreen::Home);
  EXPECT_NE(save->currentDoll.uid, oldDoll);
}

}  // namespace
