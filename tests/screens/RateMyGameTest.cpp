// The rating prompt on the manual clock: shown once the fifth doll is saved and never after a
// restart, the stars' answer (a high mark opens the store's details page after half a second,
// a low one thanks the player and retires the manager without opening anything).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/CategoryDb.h"
#include "data/DressDb.h"
#include "framework/GameSettings.h"
#include "platform/app/Application.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/storage/Prefs.h"
#include "platform/ui/Image.h"
#include "screens/PopupRating.h"
#include "screens/RateMyGame.h"
#include "screens/StoreSettings.h"
#include "support/TestEngine.h"

namespace {

using engine::SceneObject;

// Plays game starts against one save and a recorded list of opened addresses. StartGame builds the
// prompt, the thank-you and the manager; Restart removes them and builds them again, while the
// saved dolls and the preferences stay, as they would between two runs of the game. Tests add
// dolls, let time pass, tap stars and then look at what is shown, stored or opened.
class RateMyGameTest : public ::testing::Test {
 protected:
  RateMyGameTest() {
    engine::Log::SetEchoToStderr(false);
    engine::Prefs::SetMain(engine::Prefs::InMemory());
    Kova::GameSettings::Instance().rating_game_required = 5;
    StoreSettings::Instance().StoreAddress = "https://store.test/";
    engine::Application::SetUrlOpener([this](const std::string& url) { opened.push_back(url); });
    save = std::make_unique<UserSaveData>(state, dressDb, categoryDb);
  }
  // The opener holds a pointer to this fixture, so it must be taken out before the fixture goes,
  // or a later call would write into a destroyed list.
  ~RateMyGameTest() override {
    engine::Application::SetUrlOpener(nullptr);
    engine::Log::SetEchoToStderr(true);
  }

  // A game start: the prompt, its thank-you and the manager, as the scene builds them.
  void StartGame() {
    {
      // The scope closes before the two frames below run, by which time the manager has its save
      // and both popups.
      engine::BuildScope scope;
      prompt = SceneObject::Create("PopupRating")->AddComponent<PopupRating>();
      prompt->star = engine::Sprite("star.png");
      prompt->starVote = engine::Sprite("lit.png");
      for (int i = 0; i < 5; ++i) {
        auto* star = SceneObject::Create("Star", &prompt->sceneObject());
        star->AddComponent<engine::Image>();
        prompt->stars.emplace_back(star->AddComponent<engine::Button>());
      }
      prompt->sceneObject().SetActive(false);
      thanks = SceneObject::Create("Thanks")->AddComponent<Popup>();
      thanks->sceneObject().SetActive(false);
      rate = SceneObject::Create("RateMyGame")->AddComponent<RateMyGame>();
      rate->userSaveData = save.get();
      rate->inGamePopup = prompt;
      rate->thanksPopup = thanks;
    }
    test.Frames(2);
  }
  // Needs an earlier StartGame, since the prompt and the thank-you are destroyed unchecked. The
  // manager is checked, because after a low mark it has already destroyed itself.
  void Restart() {
    engine::Destroy(&prompt->sceneObject());
    engine::Destroy(&thanks->sceneObject());
    if (RateMyGame* live = rate.get()) engine::Destroy(&live->sceneObject());
    test.Frames(1);
    StartGame();
  }
  void SaveDolls(int n) {
    for (int i = 0; i < n; ++i) save->dolls.emplace_back();
  }
  bool Shown(Popup* popup) { return popup->sceneObject().activeInHierarchy(); }
  int LitStars() {
    int lit = 0;
    for (auto& star : prompt->stars) lit += star.get()->sceneObject().GetComponent<engine::Image>()->sprite == prompt->starVote;
    return lit;
  }

  testing_support::TestEngine test;
  GameState state;
  DressDb dressDb;
  CategoryDb categoryDb;
  std::unique_ptr<UserSaveData> save;
  PopupRating* prompt = nullptr;
  Popup* thanks = nullptr;
  // A Ref and not a raw pointer: the manager can destroy itself, and the tests see that by the Ref
  // turning empty.
  engine::Ref<RateMyGame> rate;
  std::vector<std::string> opened;
};

// Twelve seconds cover more than two check intervals, so four dolls are turned down repeatedly.
// The flag goes from 0 to 1 as the prompt appears, not when it is answered.
TEST_F(RateMyGameTest, TheFifthSavedDollBringsThePromptOnceAndARestartNeverChecksAgain) {
  SaveDolls(4);
  StartGame();
  test.Seconds(12);
  EXPECT_FALSE(Shown(prompt)) << "four dolls are not enough";
  EXPECT_EQ(engine::Prefs::Main().GetInt(RateMyGame::RateMyGameFlag, 0), 0);

  SaveDolls(1);
  test.Seconds(5.1);
  EXPECT_TRUE(Shown(prompt)) << "within one check interval of the fifth doll";
  EXPECT_EQ(engine::Prefs::Main().GetInt(RateMyGame::RateMyGameFlag, 0), 1) << "stored before any answer";

  // Five dolls are still saved, so only the stored flag can keep the prompt away; the missing log
  // line shows that the check itself is skipped.
  engine::LogCapture log;
  Restart();
  test.Seconds(12);
  EXPECT_FALSE(Shown(prompt));
  EXPECT_FALSE(log.Contains("RateMyGame Check"));
  EXPECT_TRUE(opened.empty());
}

TEST_F(RateMyGameTest, APlayerWithEnoughDollsAtStartSeesThePromptOnTheFirstFrame) {
  SaveDolls(7);
  StartGame();
  EXPECT_TRUE(Shown(prompt));
}

TEST_F(RateMyGameTest, FourStarsOrMoreOpenTheStoreAfterHalfASecondFewerThankAndRetire) {
  struct Case {
    int star;
    bool store;
  };
  SaveDolls(5);
  for (Case c : {Case{1, false}, Case{3, false}, Case{4, true}, Case{5, true}}) {
    SCOPED_TRACE(c.star);
    // A new store drops the shown flag; with the flag of the round before, the prompt would not
    // come up again.
    engine::Prefs::SetMain(engine::Prefs::InMemory());
    opened.clear();
    if (prompt) Restart();
    else StartGame();
    ASSERT_TRUE(Shown(prompt));

    prompt->stars[c.star - 1].get()->onClick.Invoke();
    EXPECT_EQ(LitStars(), c.star);
    if (c.store) {
      test.Seconds(0.4);
      EXPECT_TRUE(opened.empty()) << "the lit stars show for half a second first";
      test.Seconds(0.2);
      EXPECT_EQ(opened, std::vector<std::string>{"https://store.test/store/apps/details?id=com.pinafore.dressup"});
      EXPECT_FALSE(Shown(prompt));
      EXPECT_TRUE(rate.get());
    } else {
      EXPECT_FALSE(Shown(prompt));
      EXPECT_TRUE(Shown(thanks));
      test.Seconds(2.1);
      EXPECT_FALSE(rate.get()) << "the manager is gone two seconds after the thank-you";
      EXPECT_FALSE(Shown(thanks));
      EXPECT_TRUE(opened.empty()) << "a low mark never opens the store";
    }
  }
}

// A lone slash counts as no address too. The half second before the answer and the two seconds of
// thanks add up to 2.5 s, so the manager is gone by 2.7 s.
TEST_F(RateMyGameTest, WithoutAStoreAddressAHighMarkThanksAndOpensNothing) {
  SaveDolls(5);
  for (const char* address : {"", "/"}) {
    SCOPED_TRACE(address);
    engine::Prefs::SetMain(engine::Prefs::InMemory());
    StoreSettings::Instance().StoreAddress = address;
    if (prompt) Restart();
    else StartGame();
    prompt->stars[4].get()->onClick.Invoke();
    test.Seconds(0.6);
    EXPECT_TRUE(Shown(thanks));
    test.Seconds(2.1);
    EXPECT_TRUE(opened.empty());
    EXPECT_FALSE(rate.get());
  }
}

// The first answer wins. If the later taps counted, the store would open twice, or two stars would
// be lit and the thank-you shown.
TEST_F(RateMyGameTest, StarsTappedAfterTheAnswerChangeNothing) {
  SaveDolls(5);
  StartGame();
  prompt->stars[4].get()->onClick.Invoke();
  prompt->stars[4].get()->onClick.Invoke();  // a double tap
  prompt->stars[1].get()->onClick.Invoke();  // a change of mind within the half second
  test.Seconds(2.1);
  EXPECT_EQ(LitStars(), 5);
  EXPECT_EQ(opened.size(), 1u) << "the store opens once";
  EXPECT_FALSE(Shown(thanks)) << "no thank-you after a high mark";
  EXPECT_TRUE(rate.get());
}

}  // namespace
