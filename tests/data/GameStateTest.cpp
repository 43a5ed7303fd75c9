// The game state announces every screen and category change on the default center, after
// the change is made, so handlers read the final values.
#include <gtest/gtest.h>

#include "SaveDataFixture.h"
#include "data/GameState.h"
#include "data/IGameStageChangeHandler.h"

namespace {

using save_data_test::EventRecorder;
using Kova::Utilities::Notification;

// The recorder listens for all three events, so an unexpected one shows up in the comparison as
// well as a missing one.
const std::vector<std::string> kEvents = {"OnScreenChange", "OnCategoryChange", "OnBackgroundDataChanged"};

struct GameStateTest : ::testing::Test {
  testing_support::TestEngine test;
  GameState state;
  // Declared after the test engine, because the recorder is a component on a scene object and is
  // created while the fixture's members are being built.
  EventRecorder* recorder = [] {
    auto* r = engine::SceneObject::Create("Recorder")->AddComponent<EventRecorder>();
    r->Listen(kEvents);
    return r;
  }();
};

TEST_F(GameStateTest, ChangeScreenPostsScreenChangeAndBackgroundOnlyForHome) {
  struct Case {
    GameScreen from, to;
    std::vector<std::string> events;
  };
  // Home adds the background event even when the screen was Home already, and going from Show to
  // Show is still announced: the target decides, not whether anything changed.
  const Case cases[] = {
      {GameScreen::DollBuild, GameScreen::Home, {"OnScreenChange", "OnBackgroundDataChanged"}},
      {GameScreen::Home, GameScreen::Home, {"OnScreenChange", "OnBackgroundDataChanged"}},
      {GameScreen::Home, GameScreen::DollBuild, {"OnScreenChange"}},
      {GameScreen::DollBuild, GameScreen::Show, {"OnScreenChange"}},
      {GameScreen::Show, GameScreen::Show, {"OnScreenChange"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(GameScreenName(c.from)) + " -> " + std::string(GameScreenName(c.to)));
    // Writes the field directly instead of calling ChangeScreen, so setting up the case posts no
    // event of its own.
    state.screen = c.from;
    recorder->names.clear();
    state.ChangeScreen(c.to);
    EXPECT_EQ(state.screen, c.to);
    EXPECT_TRUE(recorder->names.empty()) << "delivered only at the next drain";
    // One frame delivers the queued events. The field was already final before this, so a handler
    // never sees the old screen.
    test.Frames(1);
    EXPECT_EQ(recorder->names, c.events);
  }
}

TEST_F(GameStateTest, CategoryGoesToTheFieldOfTheScreenAndTheOtherKeepsItsValue) {
  ItemCategoryData pets;
  pets.type = ItemType::Pet;
  DressCategoryData hats;
  hats.type = DressItemType::Hat;
  DressCategoryData shoes;
  shoes.type = DressItemType::Shoes;

  // A fresh state sends the category to the item field. After the move to Show, the same call
  // fills the dress field.
  state.ChangeCategory(&pets);
  state.ChangeScreen(GameScreen::Show);
  state.ChangeCategory(&hats);
  EXPECT_EQ(state.currentItemCategory, &pets);
  EXPECT_EQ(state.currentDressCategory, &hats);

  state.ChangeScreen(GameScreen::Home);
  // Passing through Home and back must leave both fields alone, since the player's last dress
  // category is picked up again from there.
  state.ChangeScreen(GameScreen::DollBuild);
  EXPECT_EQ(state.currentDressCategory, &hats) << "returning to dress-up finds the last dress category";
  state.ChangeCategory(&shoes);
  EXPECT_EQ(state.currentDressCategory, &shoes);
  EXPECT_EQ(state.currentItemCategory, &pets);
}

TEST_F(GameStateTest, TheScreenDecidesWhichFieldIsSetAndTheChangeIsAlwaysAnnounced) {
  ItemCategoryData pets;
  DressCategoryData hats;
  state.ChangeCategory(&pets);
  state.ChangeScreen(GameScreen::DollBuild);
  state.ChangeCategory(&hats);
  // Delivers and then discards the events of the setup, so the final comparison sees only what
  // happens after the return to Home.
  test.Frames(1);
  recorder->names.clear();
  // A rewarded unlock finishing after the player went back Home still announces its category.
  state.ChangeScreen(GameScreen::Home);
  // The category's kind does not fit the screen. The item field is set to null, dropping the pets,
  // while the dress field keeps its hats.
  state.ChangeCategory(&hats);
  test.Frames(1);
  EXPECT_EQ(state.currentItemCategory, nullptr) << "the home screen's field holds no dress category";
  EXPECT_EQ(state.currentDressCategory, &hats);
  EXPECT_EQ(recorder->names, (std::vector<std::string>{"OnScreenChange", "OnBackgroundDataChanged", "OnCategoryChange"}));
}

// A stage-change handler reached through the interface's table, as the panels will be.
class ScreenWatcher : public engine::Component, public Kova::Utilities::HandlerHost, public IGameStageChangeHandler {
 public:
  explicit ScreenWatcher(const GameState& state) : state_(state) {}
  // Passes the event name to the interface's own dispatcher, which calls the matching method
  // below.
  bool CallHandler(std::string_view name, const Notification& n) override {
    return CallStageHandler(name, n);
  }
  // Reads the state when the event is delivered, not when it was posted. The test below depends on
  // that difference.
  void OnScreenChange(const Notification&) override { seen.push_back(state_.screen); }
  void OnCategoryChange(const Notification&) override { ++categoryChanges; }
  std::vector<GameScreen> seen;
  int categoryChanges = 0;

 private:
  // A reference, so the watched state must outlive this component.
  const GameState& state_;
};

TEST_F(GameStateTest, HandlersRunOncePerChangeAndReadTheFinalScreen) {
  auto* watcher = engine::SceneObject::Create("Watcher")->AddComponent<ScreenWatcher>(state);
  auto* center = Kova::Utilities::NotificationCenter::DefaultCenter();
  // Each event needs its own registration. The background event has none here, so it would not
  // reach the watcher.
  center->AddObserver(watcher, GameState::OnScreenChangeEvent);
  center->AddObserver(watcher, GameState::OnCategoryChangeEvent);
  state.ChangeScreen(GameScreen::DollBuild);
  state.ChangeScreen(GameScreen::Show);
  DressCategoryData hats;
  state.ChangeCategory(&hats);
  test.Frames(1);
  // Both screen changes were queued before the frame ran. The handler is called twice, but
  // DollBuild has already been replaced, so it reads Show each time.
  EXPECT_EQ(watcher->seen, (std::vector<GameScreen>{GameScreen::Show, GameScreen::Show}));
  EXPECT_EQ(watcher->categoryChanges, 1);
}

}  // namespace
