// The built dress-up screen on the manual clock: the tab column's "more below" arrow sits in
// its own band under the visible tabs (never over one), shows only while tabs are hidden
// below, and slides away with the tabs when the interface is hidden.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <memory>
#include <vector>

#include "data/CategoryDb.h"
#include "data/GameState.h"
#include "data/ItemDb.h"
#include "data/UserSaveData.h"
#include "doll/BtnLoop.h"
#include "doll/DollFixture.h"
#include "doll/ListColor.h"
#include "platform/core/SceneObject.h"
#include "platform/storage/Prefs.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "scenes/DressUpScreen.h"

namespace {

using T = DressItemType;

bool Overlap(const engine::Rect& a, const engine::Rect& b) {
  return a.x < b.xMax() && b.x < a.xMax() && a.y < b.yMax() && b.y < a.yMax();
}

class DressUpScreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Prefs::SetMain(engine::Prefs::InMemory());
    // The first-doll tutorial is behind this player: the editor opens on the body, column at the top.
    engine::Prefs::Main().SetString("TouchStep2", "TouchStep2");
    engine::AssetLoader::Clear();
    ASSERT_TRUE(dressDb.ImportFromText(doll_test::Catalogue(), "test catalogue"));
  }
  void TearDown() override { engine::AssetLoader::Clear(); }

  /// The editor with a tab for each of the first `tabs` categories.
  void Open(std::size_t tabs) {
    const T types[] = {T::Body,       T::HairFront, T::HairBeside, T::Eyes, T::TShirt, T::Pants,
                       T::ShortSkirt, T::LongSkirt, T::Shoes,      T::Hat,  T::Wings};
    for (std::size_t i = 0; i < tabs && i < std::size(types); ++i) {
      DressCategoryData category;
      category.type = types[i];
      category.isHideByDefault = false;
      categories.data.dressCategories.push_back(category);
    }
    save = std::make_unique<UserSaveData>(gameState, dressDb, categories);
    save->CreateNewDoll();
    scenes::DressUpRefs refs{&gameState, save.get(), &categories, &itemDb, &dressDb, &colors};
    scenes::DressUpStage stage = scenes::BuildDressUpStage(refs, nullptr);
    panels = scenes::BuildDressUpPanels(engine::SceneObject::Create("UIHome"), refs, stage);
    test.Frames(1);
    gameState.ChangeScreen(GameScreen::DollBuild);
    test.Frames(2);
  }

  engine::SceneObject* Arrow() { return panels->Find("CategoryMoreBelow"); }
  engine::RectTransform* Rect(const char* path) { return panels->Find(path)->GetComponent<engine::RectTransform>(); }
  engine::ScrollRect* Tabs() { return panels->Find("CategoryPanel")->GetComponent<engine::ScrollRect>(); }
  /// The tabs the column shows, each as much of it as the view lets through.
  std::vector<engine::Rect> VisibleTabs() {
    const engine::Rect view = Rect("CategoryPanel")->WorldRect();
    std::vector<engine::Rect> shown;
    for (engine::SceneObject* tab : panels->Find("CategoryPanel/Content")->Children()) {
      const engine::Rect r = tab->GetComponent<engine::RectTransform>()->WorldRect();
      if (!Overlap(r, view)) continue;
      // What the player sees of it: the view clips the tab.
      const float bottom = std::max(r.y, view.y), top = std::min(r.yMax(), view.yMax());
      shown.push_back({r.x, bottom, r.width, top - bottom});
    }
    return shown;
  }

  testing_support::TestEngine test;
  GameState gameState;
  DressDb dressDb;
  CategoryDb categories;
  ItemDb itemDb;
  ListColor colors;
  std::unique_ptr<UserSaveData> save;
  engine::SceneObject* panels = nullptr;
};

TEST_F(DressUpScreenTest, TheMoreBelowArrowBobsUnderTheVisibleTabsAndLeavesWithTheLastOne) {
  Open(11);
  ASSERT_NE(Arrow(), nullptr);
  ASSERT_TRUE(Arrow()->activeSelf()) << "tabs are hidden below the column";
  const std::vector<engine::Rect> shown = VisibleTabs();
  ASSERT_GE(shown.size(), 5u);
  ASSERT_LT(shown.size(), categories.data.dressCategories.size());
  // A whole bob, frame by frame: the pill never reaches a tab, the lowest (cut) one included.
  const engine::Rect view = Rect("CategoryPanel")->WorldRect();
  for (int frame = 0; frame < 75; ++frame) {
    const engine::Rect pill = Rect("CategoryMoreBelow/Pill")->WorldRect();
    EXPECT_LE(pill.yMax(), view.y) << "frame " << frame;
    for (const engine::Rect& tab : shown) EXPECT_FALSE(Overlap(pill, tab)) << "frame " << frame;
    test.Frames(1);
  }

  Tabs()->SetVerticalNormalizedPosition(0);
  test.Frames(1);
  EXPECT_FALSE(Arrow()->activeSelf()) << "the column is at its end";
  Tabs()->SetVerticalNormalizedPosition(1);
  test.Frames(1);
  EXPECT_TRUE(Arrow()->activeSelf());

  gameState.ChangeScreen(GameScreen::Home);
  test.Frames(1);
  EXPECT_FALSE(Arrow()->activeInHierarchy()) << "the home screen has no tab column";
}

TEST_F(DressUpScreenTest, AColumnWhoseTabsAllFitHasNoArrow) {
  Open(4);
  ASSERT_EQ(VisibleTabs().size(), 4u);
  EXPECT_FALSE(Arrow()->activeSelf());
}

TEST_F(DressUpScreenTest, HidingTheInterfaceSlidesTheArrowAwayWithTheTabsAndBack) {
  Open(11);
  const float arrowX = Rect("CategoryMoreBelow")->WorldRect().x;
  const float tabsX = Rect("CategoryPanel")->WorldRect().x;
  auto* loop = panels->Find("BtnLoop")->GetComponent<BtnLoop>();
  loop->OnClick();
  test.Seconds(0.5);
  EXPECT_FLOAT_EQ(Rect("CategoryMoreBelow")->WorldRect().x - arrowX, Rect("CategoryPanel")->WorldRect().x - tabsX);
  EXPECT_GE(Rect("CategoryMoreBelow")->WorldRect().x, 1080) << "off the right edge";
  EXPECT_FLOAT_EQ(engine::CanvasGroup::AlphaOf(*Arrow()), 0);

  loop->OnClick();
  test.Seconds(0.5);
  EXPECT_FLOAT_EQ(Rect("CategoryMoreBelow")->WorldRect().x, arrowX);
  EXPECT_FLOAT_EQ(engine::CanvasGroup::AlphaOf(*Arrow()), 1);
  EXPECT_TRUE(Arrow()->activeSelf());
}

}  // namespace
