// The show vote on a small catalogue and the manual clock: the score of a known outfit, the
// hearts added once when the popup opens, the bonus zones and what the rewarded bonus stores,
// the show checkpoints, and the comment rows (their names, words that follow the score, their
// fade at the panel's edges, and a band never left empty however long the vote is open).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "data/CategoryDb.h"
#include "data/GameState.h"
#include "data/UserSaveData.h"
#include "platform/core/SceneObject.h"
#include "platform/storage/Prefs.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "screens/PopupVoting.h"
#include "support/TestEngine.h"

namespace {

// Three School items scored 5, 3 and 0, one Beach-only item, and a code the doll may wear
// that the catalogue does not know.
constexpr const char* kCatalogue = R"({
  "TShirt_00001": {"type": "TShirt", "id": 1, "code": "TShirt_00001", "item": "a.png", "scoreTheme": {"school": 5, "beach": 1}},
  "Pants_00001": {"type": "Pants", "id": 1, "code": "Pants_00001", "item": "a.png", "scoreTheme": {"school": 3, "party": 7}},
  "Shoes_00001": {"type": "Shoes", "id": 1, "code": "Shoes_00001", "item": "a.png", "scoreTheme": {"school": 0, "concert": 4}},
  "Hat_00001": {"type": "Hat", "id": 1, "code": "Hat_00001", "item": "a.png", "scoreTheme": {"beach": 30}}
})";

// Runs the voting popup in a hand-built scene, with time moved by the test engine. SetUp dresses
// the doll in a known outfit and wires the popup while its root is off. Tests that need a running
// vote call Open, which stores a result and pays its hearts; others call the scoring and bonus
// methods on the unopened popup. What happened is read back from the save data, the heart text and
// the positions of the arrow and rows.
class PopupVotingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // An empty in-memory store for each test, so the reload in the opening test can read back only
    // what that test saved.
    engine::Prefs::SetMain(engine::Prefs::InMemory());
    ASSERT_TRUE(db.ImportFromText(kCatalogue, "vote catalogue"));
    save = std::make_unique<UserSaveData>(gameState, db, categories);
    save->CreateNewDoll();
    save->currentDoll.tShirt.code = "TShirt_00001";
    save->currentDoll.pants.code = "Pants_00001";
    save->currentDoll.shoes.code = "Shoes_00001";
    // Worn in all the score checks, so they also show that an unknown code adds nothing to the
    // sum.
    save->currentDoll.bag.code = "Bag_00099";  // not in the catalogue
    theme.nameId = "School";
    themes.CommentShows = {"So cute!", "Love it"};
    themes.nameComments = {"Mia", "Zoe"};

    auto* canvas = engine::SceneObject::Create("Canvas");
    auto* root = engine::CreateUIObject("PopupVoting", canvas);
    // Off until Open, so the component's references are set before the popup first becomes active.
    root->sceneObject().SetActive(false);
    popup = root->sceneObject().AddComponent<PopupVoting>();
    popup->userData = save.get();
    popup->dressDb = &db;
    popup->themeData = &themes;
    popup->themeSelected = &theme;
    auto* bar = engine::CreateUIObject("XRewardBar", &root->sceneObject());
    // The width sets the arrow's swing: half of 600 is 300 to either side, the limit the arrow
    // test checks.
    bar->sizeDelta = {600, 60};
    popup->XRewardBar = bar;
    popup->arrow = engine::CreateUIObject("Arrow", &bar->sceneObject());
    heart = engine::CreateUIObject("TextHeart", &root->sceneObject())->sceneObject().AddComponent<engine::Text>();
    popup->textHeart = heart;
    auto* column = engine::CreateUIObject("Comments", &root->sceneObject());
    popup->textTransform = column;
    for (int i = 0; i < 2; ++i) {
      auto* row = engine::CreateUIObject("Row", &column->sceneObject());
      engine::CreateUIObject("Emojis", &row->sceneObject());
      engine::CreateUIObject("Label", &row->sceneObject())->sceneObject().AddComponent<engine::Text>();
    }
    noThanks = engine::CreateUIObject("NoThanks", &root->sceneObject())->sceneObject().AddComponent<engine::Button>();
    popup->noThankButton = noThanks;
  }

  /// What the screen manager does to open the vote.
  void Open() {
    popup->sceneObject().SetActive(true);
    popup->InitPopupVoting(engine::Sprite());
    popup->SaveDollShowToUserData();
  }
  // Puts the arrow at a chosen x for the bonus methods to read. The swing is stopped first, as a
  // running one would move the arrow again on the next frame.
  void ArrowAt(float x) {
    popup->StopArrow();
    popup->arrow->anchoredPosition.x = x;
  }

  // Declared first, so the engine outlives the other members. The save data likewise comes after
  // the state and databases it was given.
  testing_support::TestEngine test;
  GameState gameState;
  DressDb db;
  CategoryDb categories;
  ThemeData themes;
  Theme theme;
  std::unique_ptr<UserSaveData> save;
  PopupVoting* popup = nullptr;
  engine::Text* heart = nullptr;
  engine::Button* noThanks = nullptr;
};

// School is 5 + 3 + 0 = 8; Party has only the pants' 7, Concert the shoes' 4 and Beach the shirt's
// 1, since the hat is not worn. Case matters in the theme id: "school" scores 0.
TEST_F(PopupVotingTest, ScoreIsTheSumOfTheWornItemsThemeScores) {
  struct Case {
    const char* theme;
    int score;
  } cases[] = {{"School", 8}, {"Party", 7}, {"Concert", 4}, {"Beach", 1}, {"school", 0}, {"Winter", 0}};
  for (const Case& c : cases) {
    theme.nameId = c.theme;
    EXPECT_EQ(popup->GetScoreDollCurrentShow(), c.score) << c.theme;
  }
  save->currentDoll.pants.code.clear();
  theme.nameId = "School";
  EXPECT_EQ(popup->GetScoreDollCurrentShow(), 5) << "an empty slot adds nothing";
}

// Starting from 10 hearts, a total of 18 shows that the score of 8 was added and did not replace
// the total.
TEST_F(PopupVotingTest, OpeningStoresTheResultAndAddsTheHeartsOnce) {
  save->userInfo.heart = 10;
  Open();
  ASSERT_EQ(save->dollShowItemData.size(), 1u);
  const DollShowItemData& result = save->dollShowItemData.back();
  EXPECT_EQ(result.heart, 8);
  EXPECT_EQ(result.theme, "School");
  EXPECT_EQ(result.dollDataShow, save->currentDoll);
  EXPECT_EQ(save->userInfo.heart, 18);

  // Stored at once: a fresh load reads the result and the hearts back.
  UserSaveData reloaded(gameState, db, categories);
  reloaded.LoadUserData();
  EXPECT_EQ(reloaded.userInfo.heart, 18);
  ASSERT_EQ(reloaded.dollShowItemData.size(), 1u);
  EXPECT_EQ(reloaded.dollShowItemData[0].heart, 8);

  // The count: 1.5 s on the opening number, then one heart per step up to the score.
  EXPECT_EQ(heart->text, "0");
  // 1.4 s is just inside the opening pause; the next 3 s leave 2.9 s after it, enough for the
  // eight steps.
  test.Seconds(1.4);
  EXPECT_EQ(heart->text, "0");
  test.Seconds(3);
  EXPECT_EQ(heart->text, "8");
  EXPECT_EQ(save->userInfo.heart, 18) << "the count only shows";
}

TEST_F(PopupVotingTest, ScoreZeroEndsTheCountAfterTheFirstPause) {
  theme.nameId = "Winter";
  Open();
  test.Seconds(1.6);
  EXPECT_EQ(heart->text, "0");
  EXPECT_EQ(save->dollShowItemData.back().heart, 0);
}

TEST_F(PopupVotingTest, NoThanksAppearsWithItsShadowFiveAndAHalfSecondsAfterOpening) {
  engine::SceneObject* shadow = engine::SceneObject::Create("NoThanksShadow", &popup->sceneObject());
  popup->noThankShadow = shadow;
  Open();
  EXPECT_FALSE(noThanks->sceneObject().activeSelf());
  EXPECT_FALSE(shadow->activeSelf());
  test.Seconds(5.4);
  EXPECT_FALSE(noThanks->sceneObject().activeSelf());
  EXPECT_FALSE(shadow->activeSelf());
  test.Seconds(0.2);
  EXPECT_TRUE(noThanks->sceneObject().activeSelf());
  EXPECT_TRUE(shadow->activeSelf());
}

// The bonus depends on the distance from the middle, alike on both sides: below 41 it is 3, from
// 41 to 149 it is 2, and from 149.5 on 1.5. The cases sit close to the borders, so a shifted zone
// fails.
TEST_F(PopupVotingTest, BonusZonesAreFixedNumbers) {
  struct Case {
    float x;
    float bonus;
  } cases[] = {{0, 3},     {40.9f, 3},   {-40.9f, 3}, {41, 2},      {-41, 2},       {149, 2},
               {-149, 2},  {149.5f, 1.5f}, {-149.5f, 1.5f}, {300, 1.5f}, {-300, 1.5f}};
  for (const Case& c : cases) {
    ArrowAt(c.x);
    EXPECT_EQ(popup->GetBonusRewardCount(), c.bonus) << c.x;
  }
}

TEST_F(PopupVotingTest, ArrowSwingsOverHalfTheBarAndStopsWhereItIs) {
  Open();
  // Keeps the largest distance seen, so the test need not know the arrow's place on a given frame:
  // it must come near 300 but never pass it.
  float highest = 0;
  for (int i = 0; i < 180; ++i) {
    test.Frames(1);
    highest = std::max(highest, std::abs(popup->arrow->anchoredPosition.x));
  }
  EXPECT_GT(highest, 290.f);
  EXPECT_LE(highest, 300.f);
  popup->BonusHeartBtn(true);  // no ad policy here: the arrow stops, nothing is stored
  float stopped = popup->arrow->anchoredPosition.x;
  test.Frames(30);
  EXPECT_EQ(popup->arrow->anchoredPosition.x, stopped);
  EXPECT_EQ(save->dollShowItemData.back().heart, 8);
  EXPECT_TRUE(noThanks->interactable) << "the player can still decline";
}

// 31 x 1.5 = 46.5 is stored as 46, x 2 gives 62 and x 3 gives 93. Opening has already paid 31, so
// the reward adds only the difference, for example 15 to reach 46.
TEST_F(PopupVotingTest, RewardedBonusMultipliesTheShowsHearts) {
  // The bonus on a score of 31: the result and the player's total after it.
  save->currentDoll.hat.code = "Hat_00001";
  theme.nameId = "Beach";  // 1 + 30; the pants and shoes have no beach score
  struct Case {
    float x;
    int stored;
    int total;
  } cases[] = {{300, 46, 46}, {100, 62, 62}, {0, 93, 93}};
  for (const Case& c : cases) {
    save->dollShowItemData.clear();
    save->userInfo.heart = 0;
    Open();
    EXPECT_EQ(save->userInfo.heart, 31) << "before the bonus";
    test.Seconds(6);  // the first count has ended
    // The arrow is placed before the reward arrives, because OnBonusRewarded takes the bonus from
    // where it stands.
    ArrowAt(c.x);
    popup->OnBonusRewarded();
    EXPECT_EQ(save->dollShowItemData.back().heart, c.stored) << c.x;
    EXPECT_EQ(save->userInfo.heart, c.total) << c.x;
    test.Seconds(4);
    EXPECT_EQ(heart->text, std::to_string(c.stored)) << c.x;
  }
  EXPECT_EQ(save->userInfo.log.count_bonus_reward, 3);
}

TEST_F(PopupVotingTest, BonusTruncatesLikeTheShow) {
  popup->score = 37;
  // SaveAsBonusDollShow writes to the last result, so one has to exist first.
  save->dollShowItemData.push_back({});
  save->userInfo.heart = 37;
  popup->SaveAsBonusDollShow(1.5f);
  EXPECT_EQ(save->dollShowItemData.back().heart, 55);
  EXPECT_EQ(save->userInfo.heart, 55);
  // Back to the total before the bonus. The second call must give 37 x 3 = 111, not 55 x 3: the
  // bonus works from the popup's score, not from the result already multiplied.
  save->userInfo.heart = 37;
  popup->SaveAsBonusDollShow(3);
  EXPECT_EQ(save->dollShowItemData.back().heart, 111);
  EXPECT_EQ(save->userInfo.heart, 111);
}

TEST_F(PopupVotingTest, DeclineClosesAndHandsOverToTheFeed) {
  int feeds = 0;
  popup->onShowFeed = [&] { ++feeds; };
  Open();
  popup->BonusHeartBtn(false);
  test.Frames(2);
  EXPECT_EQ(feeds, 1);
  EXPECT_FALSE(popup->sceneObject().activeSelf());
  EXPECT_EQ(save->userInfo.heart, 8) << "declining adds nothing";
}

TEST_F(PopupVotingTest, FinishedShowsReportCheckpointsOnTheirMilestones) {
  int expected = save->userInfo.checkpoint.finish_show_idol;
  for (int show = 1; show <= 11; ++show) {
    Open();
    popup->ClosePopup();
    // The checkpoint moves six times in the eleven shows and stays put on the 3rd, 5th, 7th, 9th
    // and 11th, while the finish counter goes up on each.
    bool milestone = show == 1 || show == 2 || show == 4 || show == 6 || show == 8 || show == 10;
    if (milestone) ++expected;
    EXPECT_EQ(save->userInfo.checkpoint.finish_show_idol, expected) << show;
  }
  EXPECT_EQ(save->userInfo.log.count_finish_idol_mode, 11);
}

TEST_F(PopupVotingTest, CommentRowsNameACommenterAndAComment) {
  Open();
  for (engine::SceneObject* row : popup->textTransform->sceneObject().Children()) {
    std::string text = row->GetComponentInChildren<engine::Text>(true)->text;
    bool named = text.starts_with("Mia: ") || text.starts_with("Zoe: ");
    bool commented = text.ends_with("So cute!") || text.ends_with("Love it");
    EXPECT_TRUE(named && commented) << text;
  }
}

/// Rows like the vote's: 110 apart, their line and emojis about 35 above and below the
/// middle, in a 200 high panel; `count` rows in all.
std::vector<engine::SceneObject*> BandLikeTheVotes(PopupVoting& popup, int count) {
  auto* panel = engine::CreateUIObject("Panel", &popup.sceneObject());
  panel->sizeDelta = {820, 200};
  popup.textPanel = panel;
  engine::SceneObject& column = popup.textTransform->sceneObject();
  // SetUp already made two rows, so a count of six adds four and a count of two adds none.
  while (column.ChildCount() < count) {
    auto* row = engine::CreateUIObject("Row", &column);
    engine::CreateUIObject("Emojis", &row->sceneObject());
    engine::CreateUIObject("Label", &row->sceneObject())->sceneObject().AddComponent<engine::Text>();
  }
  std::vector<engine::SceneObject*> rows = column.Children();
  for (std::size_t i = 0; i < rows.size(); ++i) {
    auto* rect = rows[i]->GetComponent<engine::RectTransform>();
    rect->sizeDelta = {820, 110};
    rect->anchoredPosition = {0, -110.f * static_cast<float>(i)};
    rows[i]->AddComponent<engine::CanvasGroup>();
  }
  return rows;
}

// The tier numbers act as upper limits: 8 is past the first tier's 5 but under 20, so the second
// tier's words are used, ahead of the filled CommentShows.
TEST_F(PopupVotingTest, TheJudgesWordsFollowTheScore) {
  // The outfit scores 8 on School.
  themes.commentTiers = {{5, {"Try a dress"}}, {20, {"Nice start"}}};
  Open();
  for (engine::SceneObject* row : popup->textTransform->sceneObject().Children())
    EXPECT_TRUE(row->GetComponentInChildren<engine::Text>(true)->text.ends_with(": Nice start"));
}

TEST_F(PopupVotingTest, TheCommentBandIsNeverEmptyHoweverLongTheVoteStaysOpen) {
  // The builder's six rows; an ad over the vote goes on for a minute and a half of game time.
  std::vector<engine::SceneObject*> rows = BandLikeTheVotes(*popup, 6);
  Open();
  // The band is empty until the first row scrolls in, so an empty band counts as a failure only
  // once a row has been readable.
  bool started = false;
  int cameRound = 0;
  for (int step = 0; step < 90 * 4; ++step) {
    test.Seconds(0.25);
    int readable = 0;
    for (engine::SceneObject* row : rows) {
      // Rows fade at the edges: between two rows the band shows both half faded.
      readable += row->GetComponent<engine::CanvasGroup>()->alpha > 0.3f;
      // The rows start at 0 and below, so a y above 0 would mean a row was put back on top of the
      // others.
      cameRound += row->GetComponent<engine::RectTransform>()->anchoredPosition.y > 0;
    }
    if (started) {
      EXPECT_GE(readable, 1) << "second " << step / 4.0;
    }
    started = started || readable > 0;
  }
  EXPECT_TRUE(started);
  EXPECT_EQ(cameRound, 0) << "a row that came round went under the last one";
  for (engine::SceneObject* row : rows) EXPECT_FALSE(row->GetComponentInChildren<engine::Text>(true)->text.empty());

  // The next show starts the belt over.
  popup->sceneObject().SetActive(false);
  Open();
  EXPECT_EQ(rows[0]->GetComponent<engine::RectTransform>()->anchoredPosition.y, 0);
  EXPECT_EQ(rows[5]->GetComponent<engine::RectTransform>()->anchoredPosition.y, -550);
}

// In a 200 high panel a row may show only while its middle is 35 to 165 above the lower edge,
// which keeps the 35 on each side of it inside. Rows with alpha 0 may be anywhere.
TEST_F(PopupVotingTest, ACommentFadesOutBeforeItsLineReachesThePanelsEdgeAndReadsClearlyBetween) {
  std::vector<engine::SceneObject*> rows = BandLikeTheVotes(*popup, 2);
  engine::RectTransform* panel = popup->textPanel.get();
  Open();
  const float start = popup->textTransform->anchoredPosition.y;
  bool readable = false;
  for (int frame = 0; frame < 60 * 20; ++frame) {
    test.Frames(1);
    const engine::Rect band = panel->WorldRect();
    for (engine::SceneObject* row : rows) {
      const float alpha = row->GetComponent<engine::CanvasGroup>()->alpha;
      const float middle = row->GetComponent<engine::RectTransform>()->WorldRect().center().y;
      if (alpha > 0) {
        EXPECT_GE(middle - 35, band.y) << "frame " << frame;
        EXPECT_LE(middle + 35, band.yMax()) << "frame " << frame;
      }
      // Without this, the edge checks would also pass if no row were ever shown.
      readable = readable || alpha == 1;
    }
  }
  EXPECT_TRUE(readable) << "each comment is fully shown on its way through";
  // 1200 frames are 20 s, so the column should have moved by speed * 20, give or take rounding.
  EXPECT_NEAR(popup->textTransform->anchoredPosition.y - start, popup->speed * 20, 1) << "the ticker keeps its speed";
}

}  // namespace
