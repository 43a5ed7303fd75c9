// The home gallery's saved-doll row of a player with many dolls, on the real game screens from
// a start with 40 saved dolls: only the cards near the screen exist and each shows the doll of
// its place wherever the row is scrolled, the same few cards are moved along, a placeholder
// shows until a card's picture is made (one a frame), the pictures kept never outnumber the
// cards, and a doll saved or deleted changes the row at once, also after the room was left.
#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "data/UserSaveData.h"
#include "platform/app/ScriptDriver.h"
#include "platform/app/ScriptParser.h"
#include "platform/core/SceneManager.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Renderer.h"
#include "platform/storage/Prefs.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "screens/BtnDollItem.h"
#include "screens/DollPreviews.h"
#include "screens/HomeDollList.h"
#include "screens/UIHome.h"
#include "support/StartupHarness.h"

namespace {

using engine::SceneObject;

constexpr int kDolls = 40;
constexpr const char* kContent = "Canvas/UIHome/Gallery/DollList/Content";

class GalleryRowTest : public testing_support::StartupHarness {
 protected:
  void SetUp() override {
    StartupHarness::SetUp();
    engine::EventSystem::InstallFrameHook(test.engine());
    ASSERT_TRUE(renderer.ok());
    Kova::Json dolls = Kova::Json::array();
    for (int n = 0; n < kDolls; ++n) {
      DollData doll = UserSaveData::NewDollParts();
      doll.uid = "doll-" + std::to_string(n);
      dolls.push_back(doll);
    }
    engine::Prefs& prefs = engine::Prefs::Main();
    prefs.SetString(std::string(UserSaveData::dollsKey), dolls.dump());
    prefs.SetString("FirstPlayIdolModeSession", "01/01/2026 10:00:00");
    prefs.SetInt("RateMyGame", 1);
    for (int step = 0; step <= 18; ++step) prefs.SetString("TouchStep" + std::to_string(step), "TouchStep0");
    RunStartupIntoGame();
    Run("tap Canvas/UIMain/ScrollView/PanelChooseMode/DressUpMode/BtnModeDressUp\n"
        "until Canvas/UIHome/Gallery active timeout 3\n");
    SceneObject* content = Find(kContent);
    ASSERT_NE(content, nullptr);
    list = content->GetComponent<HomeDollList>();
    scroll = Find("Canvas/UIHome/Gallery/DollList")->GetComponent<engine::ScrollRect>();
    previews = Find("Canvas/UIHome/Gallery")->GetComponent<DollPreviews>();
    save = Find("Canvas/UIHome")->GetComponent<UIHome>()->userSaveData;
    ASSERT_TRUE(list && scroll && previews && save);
  }

  SceneObject* Find(const std::string& path) { return test.engine().Scenes().Find(path); }

  /// Runs script commands on the game as `pinafore --script` would, frame by frame.
  void Run(const std::string& commands) {
    std::ostringstream out, err;
    engine::ScriptDriver driver(engine::ParseScript(commands), "row", out, err);
    for (int frames = 0; driver.BeforeFrame() && frames < 60 * 60; ++frames) test.Frames(1);
    ASSERT_EQ(driver.exitCode(), 0) << err.str();
  }

  /// The row's cards that show a doll now.
  std::vector<BtnDollItem*> Shown() {
    std::vector<BtnDollItem*> cards;
    for (SceneObject* child : Find(kContent)->Children())
      if (auto* card = child->GetComponent<BtnDollItem>(); card && child->activeSelf()) cards.push_back(card);
    return cards;
  }
  static bool InView(const BtnDollItem& card, const engine::RectTransform& view) {
    engine::Rect a = card.sceneObject().GetComponent<engine::RectTransform>()->WorldRect(), b = view.WorldRect();
    return a.x < b.xMax() && b.x < a.xMax();
  }
  static bool ShowsPicture(const BtnDollItem& card) {
    return card.doll->sceneObject().activeSelf() && !card.dollPlaceholder->activeSelf();
  }

  /// Every shown card is named by its place, labelled and set for the doll of that place, and
  /// every place in view has its card.
  void ExpectRowMatchesTheSavedDolls() {
    const int dolls = static_cast<int>(save->dolls.size());
    const auto& view = *Find("Canvas/UIHome/Gallery/DollList")->GetComponent<engine::RectTransform>();
    std::set<int> places;
    int inView = 0;
    for (BtnDollItem* card : Shown()) {
      const std::string& name = card->sceneObject().name();
      ASSERT_TRUE(name.starts_with("BtnDollItem")) << name;
      int place = std::stoi(name.substr(11));  // 1: the newest doll
      EXPECT_TRUE(places.insert(place).second) << "two cards for place " << place;
      const int index = dolls - place;
      ASSERT_GE(index, 0) << name;
      EXPECT_EQ(card->_index, index) << name;
      EXPECT_EQ(card->_data, save->dolls[static_cast<size_t>(index)]) << name;
      EXPECT_EQ(card->label->text, BtnDollItem::LabelOf(index)) << name;
      inView += InView(*card, view);
    }
    ASSERT_FALSE(places.empty());
    // The places shown run without a gap, and reach past the view on the sides that have dolls.
    EXPECT_EQ(*places.rbegin() - *places.begin() + 1, static_cast<int>(places.size()));
    EXPECT_GE(inView, 2);
    EXPECT_LE(static_cast<int>(places.size()), inView + 2 * HomeDollList::kCardsBeside);
  }

  engine::Renderer renderer{{540, 960}};
  HomeDollList* list = nullptr;
  engine::ScrollRect* scroll = nullptr;
  DollPreviews* previews = nullptr;
  UserSaveData* save = nullptr;
};

TEST_F(GalleryRowTest, ScrollingShowsTheDollsOfEachPlaceOnAFewCardsMovedAlong) {
  test.Frames(1);
  ExpectRowMatchesTheSavedDolls();
  EXPECT_EQ(Find(std::string(kContent) + "/BtnDollItem1")->GetComponent<BtnDollItem>()->_data.uid, "doll-39");
  // At most four cards fit on screen; two more on each side. The same cards move along.
  const int most = 4 + 2 * HomeDollList::kCardsBeside;
  engine::Ref<BtnDollItem> first(Shown().front());
  for (float at : {0.1f, 0.37f, 0.5f, 0.83f, 1.0f, 0.6f, 0.0f}) {
    SCOPED_TRACE(at);
    scroll->StopMovement();
    scroll->SetHorizontalNormalizedPosition(at);
    test.Frames(2);
    ExpectRowMatchesTheSavedDolls();
    EXPECT_LE(list->cardCount(), most);
    EXPECT_LE(previews->pictureCount(), static_cast<std::size_t>(list->cardCount())) << "pictures only for the cards";
  }
  EXPECT_TRUE(first) << "moved along, never destroyed";
  // Flicked through the whole row with a finger, as a player does.
  for (int i = 0; i < 20; ++i) Run("drag 900 1530 200 1530 0.1\nframes 2\n");
  test.Frames(120);
  ExpectRowMatchesTheSavedDolls();
  EXPECT_LE(list->cardCount(), most);
  EXPECT_LE(previews->pictureCount(), static_cast<std::size_t>(list->cardCount()));
}

TEST_F(GalleryRowTest, ACardShowsItsPlaceholderUntilItsPictureIsMadeOneAFrame) {
  auto showing = [this] {
    int count = 0;
    for (BtnDollItem* card : Shown()) count += ShowsPicture(*card);
    return count;
  };
  const int cards = static_cast<int>(Shown().size());
  ASSERT_GE(cards, 3);
  int before = showing();
  EXPECT_LE(before, 1);
  for (int frame = 0; frame < cards + 2 && before < cards; ++frame) {
    test.Frames(1);
    EXPECT_LE(showing() - before, 1) << "one picture a frame: the arrival does not stall";
    before = showing();
  }
  EXPECT_EQ(showing(), cards);
  EXPECT_FALSE(previews->busy());

  // Far along the row the cards moved there wait for their own dolls' pictures.
  scroll->SetHorizontalNormalizedPosition(0.7f);
  test.Frames(1);
  int waiting = 0;
  for (BtnDollItem* card : Shown()) waiting += !ShowsPicture(*card);
  EXPECT_GT(waiting, 0);
  test.Frames(static_cast<int>(Shown().size()) + 3);
  for (BtnDollItem* card : Shown()) EXPECT_TRUE(ShowsPicture(*card)) << card->sceneObject().name();
}

TEST_F(GalleryRowTest, ADeletedOrNewlySavedDollChangesTheRowWhichIsUpdatedNotRebuilt) {
  test.Frames(1);
  engine::Ref<BtnDollItem> newest(Shown().front());
  scroll->SetHorizontalNormalizedPosition(0.5f);
  test.Frames(2);
  std::string middle = Shown()[2]->_data.uid;
  save->DeleteDoll(middle);  // what the delete question's yes does
  test.Frames(1);
  ASSERT_EQ(save->dolls.size(), static_cast<size_t>(kDolls - 1));
  ExpectRowMatchesTheSavedDolls();
  for (BtnDollItem* card : Shown()) EXPECT_NE(card->_data.uid, middle);

  // A new doll from the editor: back in the room she is the first card, the row kept its cards.
  scroll->SetHorizontalNormalizedPosition(0);
  test.Frames(2);
  Run("tap Canvas/UIHome/Gallery/DollList/Content/BtnCreateNewDollItem\n"
      "until Canvas/UIHome/DollBuildBar active timeout 3\n"
      "tap Canvas/UIHome/DollBuildBar/BtnSave\nuntil Canvas/UIPopupHolder/PopupSaveConfirm active timeout 3\nwait 0.4\n"
      "tap Canvas/UIPopupHolder/PopupSaveConfirm/Card/BtnYes\nuntil Canvas/UIHome/Gallery active timeout 3\n");
  ASSERT_EQ(save->dolls.size(), static_cast<size_t>(kDolls));
  ExpectRowMatchesTheSavedDolls();
  auto* first = Find(std::string(kContent) + "/BtnDollItem1")->GetComponent<BtnDollItem>();
  EXPECT_EQ(first->_data.uid, save->dolls.back().uid);
  EXPECT_EQ(first->label->text, BtnDollItem::LabelOf(kDolls - 1));
  EXPECT_TRUE(newest) << "the cards were kept while the row was hidden";
  test.Frames(4);
  EXPECT_TRUE(ShowsPicture(*first));
}

}  // namespace
