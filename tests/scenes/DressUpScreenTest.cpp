// The built dress-up screen on the manual clock: the tab column's "more below" arrow sits in
// its own band under the visible tabs (never over one), shows only while tabs are hidden
// below, and slides away with the tabs when the interface is hidden.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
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
#include "doll/BtnCategoryItem.h"
#include "doll/BtnColorItem.h"
#include "framework/ComfortSettings.h"
#include "platform/ui/Text.h"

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
    // Every piece shown from the start, so the strip has cards.
    std::string catalogue = doll_test::Catalogue();
    for (std::size_t at = 0; (at = catalogue.find("\"pose\"", at)) != std::string::npos; at += 30)
      catalogue.insert(at, "\"isHideByDefault\": false, ");
    ASSERT_TRUE(dressDb.ImportFromText(catalogue, "test catalogue"));
  }
  void TearDown() override {
    Kova::ComfortSettings::Load();  // the in-memory store of the next test: everything off
    engine::AssetLoader::Clear();
  }

  /// The editor with a tab for each of the first `tabs` categories.
  void Open(std::size_t tabs) {
    const T types[] = {T::Body,       T::HairFront, T::HairBeside, T::Eyes, T::TShirt, T::Pants,
                       T::ShortSkirt, T::LongSkirt, T::Shoes,      T::Hat,  T::Wings};
    for (std::size_t i = 0; i < tabs && i < std::size(types); ++i) {
      DressCategoryData category;
      category.type = types[i];
      category.isHideByDefault = false;
      category.canChangeColor = types[i] == T::HairFront;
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

// What the player taps on the sheet, measured: the size of a strip card, a tab and a swatch,
// and every part of the sheet that must keep clear of the others.
struct Sheet {
  engine::Vector2 card, tab, swatch;
  std::vector<std::pair<std::string, engine::Rect>> parts;
};

// Bigger buttons, switched on and off again with the editor open: cards, tabs and swatches
// are 1.3 times larger at once, and in either size no part of the sheet covers another, no
// card, tab or swatch covers its neighbour, and nothing leaves the screen.
TEST_F(DressUpScreenTest, BiggerButtonsGrowEveryCardTabAndSwatchAtOnceAndNothingOverlaps) {
  colors.colors = {engine::Color::White(), {0, 0, 1, 1}, {1, 0.5f, 0.4f, 1}};
  colors.names = {"White", "Blue", "Coral"};
  Open(11);
  // A recolourable tab, so the palette shows.
  panels->Find("CategoryPanel/Content")->Child(1)->GetComponent<BtnCategoryItem>()->OnClick();
  test.Frames(2);
  ASSERT_TRUE(panels->Find("ColorPanel")->activeSelf());

  auto children = [&](const char* list) {
    std::vector<engine::Rect> rects;
    for (engine::SceneObject* child : panels->Find(list)->Children())
      if (child->activeSelf()) rects.push_back(child->GetComponent<engine::RectTransform>()->WorldRect());
    return rects;
  };
  auto measure = [&] {
    Sheet sheet;
    const auto cards = children("StylePanel/Content"), tabs = children("CategoryPanel/Content"),
               swatches = children("ColorPanel/Content");
    EXPECT_GE(cards.size(), 2u);
    EXPECT_GE(tabs.size(), 3u);
    EXPECT_EQ(swatches.size(), 3u);
    for (const auto* list : {&cards, &tabs, &swatches})
      for (std::size_t i = 0; i < list->size(); ++i)
        for (std::size_t j = i + 1; j < list->size(); ++j)
          EXPECT_FALSE(Overlap((*list)[i], (*list)[j])) << "neighbours " << i << " and " << j;
    if (!cards.empty() && !tabs.empty() && !swatches.empty())
      sheet = {cards[0].size(), tabs[0].size(), swatches[0].size(), {}};
    for (const char* part : {"StylePanel", "SheetTabs", "ColorPanel", "CategoryPanel", "CategoryMoreBelow",
                             "BtnRandomDress", "BtnResetDoll", "BtnLoop", "BtnUndo", "BtnRedo"})
      sheet.parts.emplace_back(part, Rect(part)->WorldRect());
    return sheet;
  };
  auto clear = [](const Sheet& sheet) {
    for (std::size_t i = 0; i < sheet.parts.size(); ++i) {
      const auto& [name, rect] = sheet.parts[i];
      EXPECT_TRUE(rect.x > -0.5f && rect.y > -0.5f && rect.xMax() < 1080.5f && rect.yMax() < 1920.5f)
          << name << " is on the screen";
      for (std::size_t j = i + 1; j < sheet.parts.size(); ++j)
        EXPECT_FALSE(Overlap(rect, sheet.parts[j].second)) << name << " and " << sheet.parts[j].first;
    }
  };

  const Sheet normal = measure();
  clear(normal);
  Kova::ComfortSettings::Set(Kova::Comfort::BiggerButtons, true);
  test.Frames(2);
  const Sheet bigger = measure();
  clear(bigger);
  for (auto [was, is] : {std::pair{normal.card, bigger.card}, {normal.tab, bigger.tab}, {normal.swatch, bigger.swatch}}) {
    EXPECT_GE(is.x, 1.3f * was.x - 0.01f);
    EXPECT_GE(is.y, 1.3f * was.y - 0.01f);
  }
  Kova::ComfortSettings::Set(Kova::Comfort::BiggerButtons, false);
  test.Frames(2);
  const Sheet again = measure();
  EXPECT_EQ(again.card, normal.card);
  for (std::size_t i = 0; i < normal.parts.size(); ++i)
    EXPECT_EQ(again.parts[i].second, normal.parts[i].second) << normal.parts[i].first;
}

// Colour names: only the swatch in use is named, under it and inside the palette, and the
// name follows the colour chosen.
TEST_F(DressUpScreenTest, ColourNamesCaptionTheSwatchInUse) {
  colors.colors = {engine::Color::White(), {0, 0, 1, 1}, {1, 0.5f, 0.4f, 1}};
  colors.names = {"White", "Blue", "Coral"};
  Kova::ComfortSettings::Set(Kova::Comfort::ColourNames, true);
  Open(11);
  panels->Find("CategoryPanel/Content")->Child(1)->GetComponent<BtnCategoryItem>()->OnClick();
  test.Frames(3);  // the palette makes its swatches on its first frame, they mark theirs from the next
  auto named = [&] {
    std::vector<std::string> shown;
    const engine::Rect palette = Rect("ColorPanel")->WorldRect();
    for (BtnColorItem* swatch : panels->Find("ColorPanel")->GetComponentsInChildren<BtnColorItem>()) {
      engine::Text* caption = swatch->caption.get();
      if (!caption || !caption->sceneObject().activeSelf()) continue;
      const engine::Rect at = caption->sceneObject().GetComponent<engine::RectTransform>()->WorldRect();
      EXPECT_EQ(at.Intersect(palette), at) << caption->text << " inside the palette";
      EXPECT_LE(at.yMax(), swatch->sceneObject().GetComponent<engine::RectTransform>()->WorldRect().y) << "under it";
      shown.push_back(caption->text);
    }
    return shown;
  };
  EXPECT_TRUE(named().empty()) << "a new doll's cocoa hair is none of these colours";
  panels->Find("ColorPanel/Content")->Child(0)->GetComponent<BtnColorItem>()->OnClick();
  test.Frames(1);
  EXPECT_EQ(named(), std::vector<std::string>{"White"});
  panels->Find("ColorPanel/Content")->Child(2)->GetComponent<BtnColorItem>()->OnClick();
  test.Frames(1);
  EXPECT_EQ(named(), std::vector<std::string>{"Coral"});
  Kova::ComfortSettings::Set(Kova::Comfort::ColourNames, false);
  test.Frames(2);
  EXPECT_TRUE(named().empty());
}

}  // namespace
