// The dress-up panels and buttons on a small catalogue: tabs, grid, palette, random dress and
// reset, driven on the test engine's manual clock.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "data/CategoryDb.h"
#include "data/GameState.h"
#include "data/UserSaveData.h"
#include "doll/BackdropPanel.h"
#include "doll/BtnRandomDress.h"
#include "doll/Background.h"
#include "doll/BtnLoop.h"
#include "doll/BtnResetDoll.h"
#include "doll/ChooseCategoryPanel.h"
#include "doll/ChooseColorPanel.h"
#include "doll/ChooseStylePanel.h"
#include "doll/DollBuilder.h"
#include "doll/DollFixture.h"
#include "doll/Effect.h"
#include "doll/GameSpace.h"
#include "doll/LoopTransformDoll.h"
#include "doll/RightLayout.h"
#include "doll/TapGrup.h"
#include "platform/anim/FeedbackPlayer.h"
#include "platform/input/Input.h"
#include "platform/ui/EventSystem.h"
#include "platform/storage/Prefs.h"
#include "platform/ui/RectTransform.h"

namespace {

using T = DressItemType;

// Builds one catalogue line. The number is padded to five digits, so type Hat with id 1 gives the
// code Hat_00001. The extra text goes in just before the closing brace and must bring its own
// leading comma. Unlike the fixture's Item, it writes isHideByDefault as false, so that the entry
// may be listed, and gives no pose.
std::string Entry(const std::string& type, int id, const std::string& art, const std::string& extra = "") {
  char code[64];
  std::snprintf(code, sizeof code, "%s_%05d", type.c_str(), id);
  return "\"" + std::string(code) + "\": {\"type\": \"" + type + "\", \"id\": " + std::to_string(id) +
         ", \"code\": \"" + code + "\", \"item\": \"" + art + "\", \"isHideByDefault\": false" + extra + "}";
}

std::string Catalogue() {
  // The beach scores sit on both sides of the star's limits: 20 and 19 for the T-shirts, 60 and 59
  // for the long skirts. Hat_00002 is written out by hand because it has to lack the
  // isHideByDefault field that Entry always adds.
  const std::string items[] = {
      Entry("Body", 1, "skeletons/body/Body_00001.skel"),
      Entry("Body", 2, "skeletons/body/Body_00002.skel"),
      Entry("HairFront", 1, "skeletons/hairFront/HairFront_00001.skel"),
      Entry("HairBeside", 1, "skeletons/hairBeside/HairBeside_00001.skel"),
      Entry("Eyes", 1, "sprites/doll/eyes/Eyes_00001.png"),
      Entry("Mouth", 1, "sprites/doll/mouth/Mouth_00001.png"),
      Entry("TShirt", 1, "skeletons/tShirt/TShirt_00001.skel", R"(, "scoreTheme": {"beach": 20})"),
      Entry("TShirt", 2, "skeletons/tShirt/TShirt_00002.skel", R"(, "scoreTheme": {"beach": 19}, "color": "#EC7F9CFF")"),
      Entry("LongSkirt", 1, "skeletons/longSkirt/LongSkirt_00001.skel", R"(, "scoreTheme": {"beach": 59})"),
      Entry("LongSkirt", 2, "skeletons/longSkirt/LongSkirt_00001.skel", R"(, "scoreTheme": {"beach": 60})"),
      Entry("Hat", 1, "sprites/doll/hat/Hat_00001.png", R"(, "adsPrice": 5)"),
      "\"Hat_00002\": {\"type\": \"Hat\", \"id\": 2, \"code\": \"Hat_00002\", \"item\": \"sprites/doll/hat/Hat_00001.png\"}",
  };
  std::string text = "{";
  // The text holds only the opening brace, one character, before the first entry, so that entry
  // gets no comma in front and the JSON stays valid.
  for (const auto& i : items) text += (text.size() > 1 ? ",\n" : "") + i;
  return text + "}";
}

DressCategoryData Category(T type, bool color, int adsPrice = 0, bool hidden = false) {
  DressCategoryData c;
  c.type = type;
  c.canChangeColor = color;
  c.adsPrice = adsPrice;
  c.isHideByDefault = hidden;
  return c;
}

// The badge's object is switched on or off before its image is added. The callers here start it
// off, so a test that finds an ad, star or ring active knows that the panel's code turned it on.
engine::Image* ChildImage(engine::SceneObject* parent, const char* name, bool active) {
  auto* rect = engine::CreateUIObject(name, parent);
  rect->sceneObject().SetActive(active);
  return rect->sceneObject().AddComponent<engine::Image>();
}

// Builds the dress-up screen by hand: a stage with the builder, the game space and the sliding
// doll, and a layout that holds the tabs, the grid and the colour panel. All of it shares one game
// state, one save and one catalogue. Tests act as a player would, opening a screen, then a
// category, then tapping an item, with frames in between so that each panel can answer the step
// before.
class DressUpPanelsTest : public doll_test::DollFixture {
 protected:
  void SetUp() override {
    // Preferences come first and live in memory, so each test starts with none stored, and the
    // tests that wipe them touch nothing outside the run.
    engine::Prefs::SetMain(engine::Prefs::InMemory());
    DollFixture::SetUp();
    // Imported into the same db whose address the fixture gave to the doll, so the doll and the
    // panels look their codes up in one catalogue.
    ASSERT_TRUE(db.ImportFromText(Catalogue(), "panel catalogue"));
    // The Hat category has an ad price and Jacket is hidden, which gives the tab test one of each.
    // Of the listed categories only HairFront, TShirt and LongSkirt may change colour, and this
    // decides when the palette shows.
    categories.data.dressCategories = {Category(T::Body, false),     Category(T::HairFront, true),
                                       Category(T::TShirt, true),    Category(T::LongSkirt, true),
                                       Category(T::Hat, false, 5),   Category(T::Jacket, false, 0, true)};
    db.randomTypeList = {T::TShirt, T::Hat};
    save = std::make_unique<UserSaveData>(gameState, db, categories);
    save->CreateNewDoll();

    auto* stage = engine::SceneObject::Create("Stage");
    builder = stage->AddComponent<DollBuilder>();
    builder->userSaveData = save.get();
    builder->doll = doll;
    builder->_categoryDb = &categories;
    auto* space = stage->AddComponent<GameSpace>();
    space->_gameState = &gameState;
    space->dollBuilder = builder;
    slide = doll->sceneObject().AddComponent<LoopTransformDoll>();
    // Place 0 is where the doll stands beside the open palette, place 1 where she stands without
    // it, and place 2 where she goes when the interface is hidden. Places 1 and 2 are equal here;
    // the test about hiding sets its own.
    slide->positions = {{-1, 0, 0}, {0, 0, 0}, {0, 0, 0}};

    auto* canvas = engine::SceneObject::Create("Canvas");
    auto* layoutObject = engine::CreateUIObject("RightLayout", canvas);
    layout = layoutObject->sceneObject().AddComponent<RightLayout>();
    layout->gameState = &gameState;
    layout->dollTransform = slide;
    colorPanel = &engine::CreateUIObject("ColorPanel", &layoutObject->sceneObject())->sceneObject();
    layout->colorPanel = colorPanel;

    auto* tabs = engine::CreateUIObject("Tabs", &layoutObject->sceneObject());
    categoryPanel = tabs->sceneObject().AddComponent<ChooseCategoryPanel>();
    categoryPanel->_gameState = &gameState;
    categoryPanel->_userSaveData = save.get();
    categoryPanel->categoryDb = &categories;
    categoryPanel->viewContent = &tabs->sceneObject();
    // The template is a function that builds a tab under the parent it is given and returns its
    // component, so the panel can make as many as it has categories to list.
    categoryPanel->btnCategoryTemplate = [](engine::SceneObject* parent) {
      auto* rect = engine::CreateUIObject("Tab", parent);
      auto* tab = rect->sceneObject().AddComponent<BtnCategoryItem>();
      tab->background = rect->sceneObject().AddComponent<engine::Image>();
      tab->adsImage = ChildImage(&rect->sceneObject(), "Ad", false);
      return tab;
    };

    auto* grid = engine::CreateUIObject("Grid", &layoutObject->sceneObject());
    stylePanel = grid->sceneObject().AddComponent<ChooseStylePanel>();
    stylePanel->_gameState = &gameState;
    stylePanel->dressDb = &db;
    stylePanel->userSaveData = save.get();
    stylePanel->viewContent = &grid->sceneObject();
    // Hands out the address of the fixture's theme, so the name given to it further down is seen
    // by the panel as well. That name is Beach while the catalogue's scores say beach; the star
    // tests need the two to match.
    stylePanel->themeSelected = [this] { return &theme; };
    auto make = [](engine::SceneObject* parent) {
      auto* rect = engine::CreateUIObject("Item", parent);
      auto* item = rect->sceneObject().AddComponent<BtnStyleItem>();
      item->background = rect->sceneObject().AddComponent<engine::Image>();
      item->selectColor = {1, 0, 0, 1};
      item->adsImage = ChildImage(&rect->sceneObject(), "Ad", false);
      item->starImage = ChildImage(&rect->sceneObject(), "Star", false);
      return item;
    };
    // Bodies and garments have separate templates in the panel; here both build the same button,
    // so Items can find either kind.
    stylePanel->btnBodyTemplate = make;
    stylePanel->btnStyleTemplate = make;
    theme.nameId = "Beach";
    // The tutorial's first picks are behind this player; the tutorial test clears them.
    engine::Prefs::Main().SetString("TouchStep2", "TouchStep2");
    engine::Prefs::Main().SetString("TouchStep13", "TouchStep13");
    // A first frame lets the new components start before a test changes the screen.
    test.Frames(1);
  }

  void Open(GameScreen screen) {
    gameState.ChangeScreen(screen);
    test.Frames(2);  // the tabs, then the grid of the opened category
  }
  // Returns the buttons now in the grid. Opening a category fills the grid anew, and children
  // marked as destroyed may still be in the list, so they are passed over. Ask again after opening
  // another category instead of keeping the pointers.
  std::vector<BtnStyleItem*> Items() {
    std::vector<BtnStyleItem*> out;
    for (engine::SceneObject* child : stylePanel->viewContent->Children())
      if (!child->IsDestroyed())
        if (auto* item = child->GetComponent<BtnStyleItem>()) out.push_back(item);
    return out;
  }
  // Gives null for a type that has no tab, which is how a test checks that a category is not
  // listed. OpenCategory uses the result directly, so it may be called only for a listed type.
  BtnCategoryItem* Tab(T type) {
    for (engine::SceneObject* child : categoryPanel->viewContent->Children())
      if (auto* tab = child->IsDestroyed() ? nullptr : child->GetComponent<BtnCategoryItem>())
        if (tab->dressCategory && tab->dressCategory->type == type) return tab;
    return nullptr;
  }
  void OpenCategory(T type) {
    Tab(type)->OnClick();
    test.Frames(1);
  }
  BtnStyleItem* Item(const std::string& code) {
    for (BtnStyleItem* item : Items())
      if (item->dressData && item->dressData->code == code) return item;
    return nullptr;
  }
  // Goes through the button as a tap would, so the counters and the worn mark change too. The code
  // must be in the grid of the category that is open.
  void Pick(const std::string& code) {
    Item(code)->OnClick();
    test.Frames(1);
  }

  GameState gameState;
  CategoryDb categories;
  Theme theme;
  std::unique_ptr<UserSaveData> save;
  DollBuilder* builder = nullptr;
  LoopTransformDoll* slide = nullptr;
  RightLayout* layout = nullptr;
  engine::SceneObject* colorPanel = nullptr;
  ChooseCategoryPanel* categoryPanel = nullptr;
  ChooseStylePanel* stylePanel = nullptr;
};

TEST_F(DressUpPanelsTest, EnteringOpensTheBodyAndLeavesTheCategoryCountAsItWas) {
  // Starting from 4 and not from 0 makes both a count and a reset visible. The second round opens
  // the screen again, and the grid must still hold two bodies: it is filled anew, not added to.
  save->userInfo.log.count_choose_category_dress = 4;
  for (int entry = 0; entry < 2; ++entry) {
    Open(GameScreen::DollBuild);
    EXPECT_EQ(save->userInfo.log.count_choose_category_dress, 4);
    ASSERT_NE(gameState.currentDressCategory, nullptr);
    EXPECT_EQ(gameState.currentDressCategory->type, T::Body);
    EXPECT_EQ(Items().size(), 2u);
  }
  EXPECT_EQ(Tab(T::Jacket), nullptr) << "a hidden category is not listed";
  EXPECT_TRUE(Tab(T::Hat)->adsImage->sceneObject().activeSelf());
  EXPECT_FALSE(Tab(T::TShirt)->adsImage->sceneObject().activeSelf());
}

TEST_F(DressUpPanelsTest, UntilTheTutorialsFirstPickEachScreenOpensOnTheLongSkirts) {
  struct Case {
    GameScreen screen;
    bool step2Done, step13Done;
    T opened;
  };
  // Each screen looks at its own mark: step 2 for DollBuild, step 13 for Show. In every row the
  // two marks differ, so a screen that read the wrong one would open on the wrong category.
  const Case cases[] = {
      {GameScreen::DollBuild, false, true, T::LongSkirt},
      {GameScreen::DollBuild, true, false, T::Body},
      {GameScreen::Show, true, false, T::LongSkirt},
      {GameScreen::Show, false, true, T::Body},
  };
  for (const Case& c : cases) {
    // SetUp stored both marks as done, so they are wiped before the row sets its own.
    engine::Prefs::Main().DeleteAll();
    if (c.step2Done) engine::Prefs::Main().SetString("TouchStep2", "TouchStep2");
    if (c.step13Done) engine::Prefs::Main().SetString("TouchStep13", "TouchStep13");
    save->userInfo.log.count_choose_category_dress = 4;
    save->userInfo.log.count_choose_category_idol = 4;
    // Passing through Home makes each row a real entry to its screen, also where the row before
    // used the same one.
    gameState.ChangeScreen(GameScreen::Home);
    test.Frames(1);
    Open(c.screen);
    SCOPED_TRACE(std::string(GameScreenName(c.screen)) + (c.step2Done ? " step 2 done" : "") +
                 (c.step13Done ? " step 13 done" : ""));
    ASSERT_NE(gameState.currentDressCategory, nullptr);
    EXPECT_EQ(gameState.currentDressCategory->type, c.opened);
    EXPECT_EQ(Items().front()->dressData->type, c.opened);
    // The screen opened this category by itself, so neither counter may treat it as a choice by
    // the player.
    EXPECT_EQ(save->userInfo.log.count_choose_category_dress, 4);
    EXPECT_EQ(save->userInfo.log.count_choose_category_idol, 4);
  }
}

TEST_F(DressUpPanelsTest, PickedItemIsOnTheDollInTheSameFrameAndOnlyTwoPicksSave) {
  Open(GameScreen::DollBuild);
  OpenCategory(T::TShirt);
  Item("TShirt_00001")->OnClick();
  // A single step is all the tap gets: the doll and the worn mark must both be right by the end of
  // it.
  engine::Engine::Current().Step(1);
  ASSERT_TRUE(doll->tShirt->dressData);
  EXPECT_EQ(doll->tShirt->dressData->code, "TShirt_00001");
  EXPECT_EQ(Item("TShirt_00001")->background->color, (engine::Color{1, 0, 0, 1}));
  Pick("TShirt_00002");
  EXPECT_EQ(save->userInfo.log.count_choose_item_dress, 2);
  EXPECT_NE(Item("TShirt_00001")->background->color, (engine::Color{1, 0, 0, 1})) << "the worn mark moved";

  // The earlier picks may have written the user info, so the store is emptied first; if the key is
  // there afterwards, only the third pick can have put it there. The counter stays at 2 as well.
  engine::Prefs::Main().DeleteAll();
  Pick("TShirt_00001");
  EXPECT_EQ(save->userInfo.log.count_choose_item_dress, 2);
  EXPECT_FALSE(engine::Prefs::Main().HasKey(UserSaveData::userInfoKey)) << "the third pick saved";
}

TEST_F(DressUpPanelsTest, LongSkirtFromTheGridTakesOffTheTShirtAndHidesItsStarBelowSixty) {
  Open(GameScreen::Show);
  OpenCategory(T::LongSkirt);
  ASSERT_EQ(Items().size(), 2u);
  // LongSkirt_00002 stands second in the catalogue but scores 60 and so comes first, while 00001
  // with 59 gets no star. For T-shirts the limit is lower: 20 earns the star and 19 does not.
  EXPECT_EQ(Items().front()->dressData->code, "LongSkirt_00002") << "recommended items lead";
  EXPECT_TRUE(Item("LongSkirt_00002")->starImage->sceneObject().activeSelf());
  EXPECT_FALSE(Item("LongSkirt_00001")->starImage->sceneObject().activeSelf());
  OpenCategory(T::TShirt);
  EXPECT_TRUE(Item("TShirt_00001")->starImage->sceneObject().activeSelf());
  EXPECT_FALSE(Item("TShirt_00002")->starImage->sceneObject().activeSelf());

  Pick("TShirt_00001");
  OpenCategory(T::LongSkirt);
  Pick("LongSkirt_00001");
  EXPECT_FALSE(doll->tShirt->item) << "the long skirt takes off the upper garments";
  EXPECT_EQ(save->currentDoll.tShirt.code, "") << "what does not show is not kept";
  // Opening the category again fills the grid from the save, so the button's colour shows what the
  // save holds now and not what was tapped earlier.
  OpenCategory(T::TShirt);
  EXPECT_EQ(Item("TShirt_00001")->background->color, Item("TShirt_00001")->deselectColor)
      << "nor marked worn: a tap puts it back on";
  Pick("TShirt_00001");
  EXPECT_TRUE(doll->tShirt->item);
  EXPECT_FALSE(doll->longSkirt->item);
}

TEST_F(DressUpPanelsTest, PaletteShowsOnlyForRecolourableCategoriesAndTheSameSwatchResetsToWhite) {
  // Two colours are enough: white at index 0 stands for nothing picked, and blue at index 1 is a
  // real choice.
  ListColor palette{{engine::Color{1, 1, 1, 1}, engine::Color{0, 0, 1, 1}}, {"White", "Blue"}};
  auto* colors = colorPanel->AddComponent<ChooseColorPanel>();
  colors->colorList = &palette;
  colors->userSaveData = save.get();
  colors->viewContent = colorPanel;
  colors->choseColorButtonTemplate = [](engine::SceneObject* parent) {
    auto* rect = engine::CreateUIObject("Swatch", parent);
    auto* swatch = rect->sceneObject().AddComponent<BtnColorItem>();
    swatch->_image = rect->sceneObject().AddComponent<engine::Image>();
    swatch->ring = ChildImage(&rect->sceneObject(), "Ring", false);
    return swatch;
  };
  // Runs a frame so that the rings can follow the last change, then lists the places of the lit
  // ones. An empty list means that the part's colour is not in the palette, and more than one
  // number would mean that an old ring stayed lit.
  auto ringed = [&] {
    test.Frames(1);
    std::vector<int> out;
    auto all = colorPanel->GetComponentsInChildren<BtnColorItem>();
    for (size_t i = 0; i < all.size(); ++i)
      if (all[i]->ring->sceneObject().activeSelf()) out.push_back(static_cast<int>(i));
    return out;
  };
  Open(GameScreen::DollBuild);
  EXPECT_FALSE(colorPanel->activeSelf());
  EXPECT_EQ(slide->currentPos, 1);
  OpenCategory(T::HairFront);
  EXPECT_TRUE(colorPanel->activeSelf());
  EXPECT_EQ(slide->currentPos, 0);
  test.Frames(1);
  // These pointers are used to the end of the test, across several categories, so the test also
  // relies on the panel keeping its swatches and only updating them.
  auto swatches = colorPanel->GetComponentsInChildren<BtnColorItem>();
  ASSERT_EQ(swatches.size(), 2u);
  EXPECT_EQ(ringed(), std::vector<int>{}) << "a new doll's cocoa hair is none of these colours";
  // The tap is made in the front hair category, yet both hair parts in the save take the blue.
  swatches[1]->OnClick();
  EXPECT_EQ(save->currentDoll.hairFront.color, (engine::Color{0, 0, 1, 1}));
  EXPECT_EQ(save->currentDoll.hairBeside.color, (engine::Color{0, 0, 1, 1}));
  EXPECT_EQ(ringed(), std::vector<int>{1});
  OpenCategory(T::TShirt);
  EXPECT_EQ(ringed(), std::vector<int>{0}) << "the ring follows the category's own part";
  // The white swatch shows what white gives the worn garment: the colour it was designed in.
  EXPECT_EQ(swatches[0]->_image->color, engine::Color::White()) << "nothing worn: white is white";
  // Dressed through the save and not through the grid, so the swatch has to follow the worn
  // garment itself and not a tap on an item.
  save->SetDress(*db.Find("TShirt_00002"));
  test.Frames(1);
  EXPECT_EQ(swatches[0]->_image->color, Kova::ColorJsonConverter::Read("#EC7F9CFF"));
  EXPECT_EQ(swatches[1]->_image->color, (engine::Color{0, 0, 1, 1})) << "a colour shows itself";
  OpenCategory(T::HairFront);
  EXPECT_EQ(ringed(), std::vector<int>{1});
  // Blue is already the hair's colour, so this second tap takes it off: the save goes back to
  // white and the ring moves from index 1 to 0.
  swatches[1]->OnClick();
  EXPECT_EQ(save->currentDoll.hairFront.color, engine::Color::White());
  EXPECT_EQ(ringed(), std::vector<int>{0});
  OpenCategory(T::Body);
  EXPECT_FALSE(colorPanel->activeSelf());
  EXPECT_EQ(slide->currentPos, 1);
}

TEST_F(DressUpPanelsTest, RandomDressUsesTheFreeUsesAndTheStageFollowsIt) {
  auto* object = engine::SceneObject::Create("Random");
  auto* random = object->AddComponent<BtnRandomDress>();
  random->userSaveData = save.get();
  random->dollBuilder = builder;
  random->baggle = object->AddComponent<engine::Image>();
  // The two colours differ so that the badge tells which state the button is in: green while free
  // uses are left, red once the next use costs an ad.
  random->numberColor = {0, 1, 0, 1};
  random->adColor = {1, 0, 0, 1};
  random->text = engine::SceneObject::Create("Text", object)->AddComponent<engine::Text>();
  Open(GameScreen::DollBuild);
  EXPECT_EQ(random->text->text, "3");
  // Three taps use up the three free dresses the label promised. SetUp allows only T-shirts and
  // hats to be drawn, and the hats are out, so a T-shirt is sure to be on the doll afterwards.
  for (int use = 0; use < 3; ++use) random->OnClick();
  test.Frames(1);
  EXPECT_EQ(save->userInfo.log.count_random, 3);
  ASSERT_TRUE(doll->tShirt->dressData) << "the stage shows the random outfit";
  EXPECT_EQ(doll->tShirt->dressData->code, save->currentDoll.tShirt.code);
  EXPECT_EQ(save->currentDoll.hat.code, "") << "an ad-locked hat is never picked";
  EXPECT_FALSE(random->text->sceneObject().activeSelf());
  EXPECT_EQ(random->baggle->color, (engine::Color{1, 0, 0, 1}));

  // The fourth tap would need an ad. The outfit is remembered first, because the counter alone
  // would not show a dress that changed without being counted.
  std::string worn = save->currentDoll.tShirt.code;
  random->OnClick();  // no ad can be shown here: nothing changes
  EXPECT_EQ(save->currentDoll.tShirt.code, worn);
  EXPECT_EQ(save->userInfo.log.count_random, 3);
  EXPECT_EQ(BtnRandomDress::ShortestNumber(2.5), "2.5");
}

TEST_F(DressUpPanelsTest, ResetMakesANewDollAnewAndKeepsASavedDollsUid) {
  auto* object = engine::SceneObject::Create("Reset");
  auto* reset = object->AddComponent<BtnResetDoll>();
  reset->_userSaveData = save.get();
  reset->dollBuilder = builder;
  Open(GameScreen::DollBuild);
  OpenCategory(T::TShirt);
  Pick("TShirt_00001");
  std::string newUid = save->currentDoll.uid;
  reset->ResetDoll();
  // One frame for the tabs and one for the grid, as in Open: resetting a new doll opens the whole
  // screen again, which is why the category goes from the T-shirts back to the body.
  test.Frames(2);
  EXPECT_NE(save->currentDoll.uid, newUid);
  EXPECT_TRUE(save->currentDoll.isNew);
  EXPECT_EQ(gameState.screen, GameScreen::DollBuild);
  EXPECT_EQ(gameState.currentDressCategory->type, T::Body) << "the screen opened again";
  EXPECT_FALSE(doll->tShirt->dressData);

  // Clearing isNew by hand makes the doll count as a saved one. Resetting it must empty the outfit
  // but keep its uid, so that it remains the same doll in the save.
  save->currentDoll.isNew = false;
  OpenCategory(T::TShirt);
  Pick("TShirt_00002");
  std::string savedUid = save->currentDoll.uid;
  reset->ResetDoll();
  test.Frames(1);
  EXPECT_EQ(save->currentDoll.uid, savedUid);
  EXPECT_FALSE(save->currentDoll.isNew);
  EXPECT_EQ(save->currentDoll.tShirt.code, "");
  EXPECT_FALSE(doll->tShirt->dressData) << "the stage shows the reset doll";
}

TEST_F(DressUpPanelsTest, HidingTheInterfaceMovesTheDollToTheMiddleAndShowingItBringsItBack) {
  auto* loop = engine::SceneObject::Create("Loop")->AddComponent<BtnLoop>();
  loop->transformDoll = slide;
  // All three places differ here, so the doll's final position shows which one she went to; in
  // SetUp's list places 1 and 2 could not be told apart.
  slide->positions = {{-1, 0, 0}, {-1, -1, 0}, {0, -2, 0}};
  Open(GameScreen::DollBuild);
  OpenCategory(T::HairFront);
  OpenCategory(T::Body);  // no colour change: the doll stands at place 1
  EXPECT_EQ(slide->currentPos, 1);
  loop->OnClick();
  // The doll slides to her place, so the test waits a second before comparing the position
  // exactly.
  test.Seconds(1);
  EXPECT_EQ(slide->currentPos, 2);
  EXPECT_EQ(doll->transform().localPosition, (engine::Vector3{0, -2, 0}));
  loop->OnClick();
  test.Seconds(1);
  EXPECT_EQ(slide->currentPos, 1);
  EXPECT_EQ(doll->transform().localPosition, (engine::Vector3{-1, -1, 0}));

  // Leaving the screen with the interface hidden puts the interface back for the next visit.
  auto* panel = engine::CreateUIObject("Panel", &layout->sceneObject());
  auto* player = loop->sceneObject().AddComponent<engine::FeedbackPlayer>();
  // The panel slides 300 units aside when the interface is hidden. It is wired up only now, since
  // the first half of the test looks at the doll alone.
  player->Add(engine::AnchoredPositionFeedback(*panel, {300, 0}, {0, 0}));
  loop->feedbacks = player;
  loop->OnClick();
  test.Seconds(1);
  EXPECT_EQ(panel->anchoredPosition, (engine::Vector2{300, 0})) << "the interface went away";
  // No frame runs between switching the button off and the checks, so the panel must be back at 0
  // within this very call and not by playing the slide backwards.
  loop->sceneObject().SetActive(false);
  EXPECT_FALSE(loop->hideUi);
  EXPECT_EQ(panel->anchoredPosition, (engine::Vector2{0, 0}));
  loop->sceneObject().SetActive(true);
  loop->OnClick();
  EXPECT_TRUE(loop->hideUi) << "the next tap hides it again";
}

TEST_F(DressUpPanelsTest, ATapMovesTheTapEffectThereAndRestartsIt) {
  engine::EventSystem::InstallFrameHook(test.engine());
  auto* camera = engine::SceneObject::Create("Camera")->AddComponent<engine::Camera>();
  camera->orthographicSize = 9.6f;
  auto* object = engine::SceneObject::Create("TapEffect");
  object->transform().localPosition = {0, 0, 5};
  auto* burst = engine::SceneObject::Create("Burst", object)->AddComponent<engine::ParticleSystem>();
  // Six particles leave at time 0 and live for five seconds, far longer than the few frames
  // between the taps. A burst that was not cleared first would therefore count 12 after the second
  // tap.
  burst->bursts = {{0, 6}};
  burst->lifetime = {5, 5};
  auto* flash = engine::SceneObject::Create("Flash", object)->AddComponent<engine::ParticleSystem>();
  // The second effect starts switched off, so finding it active later shows that the tap turned it
  // on.
  flash->sceneObject().SetActive(false);
  auto* effect = object->AddComponent<Effect>();
  effect->effect = burst;
  effect->effect2 = flash;
  effect->cam = camera;
  test.Frames(1);
  // Two different points are tapped: the first could be right by chance, while the second shows
  // that the effect moves each time.
  for (engine::Vector2 tap : {engine::Vector2{540, 960}, engine::Vector2{740, 460}}) {
    engine::Input::InjectPointer(0, engine::PointerPhase::Down, tap);
    test.Frames(2);
    engine::Input::InjectPointer(0, engine::PointerPhase::Up, tap);
    test.Frames(1);
    engine::Vector2 world = camera->ReferenceToWorld(tap);
    EXPECT_NEAR(object->transform().localPosition.x, world.x, 1e-4);
    EXPECT_NEAR(object->transform().localPosition.y, world.y, 1e-4);
    EXPECT_EQ(object->transform().localPosition.z, 5) << "the effect keeps its depth";
    EXPECT_TRUE(flash->sceneObject().activeSelf());
    EXPECT_EQ(burst->particleCount(), 6) << "the burst starts over, the last one cleared";
  }
}

TEST_F(DressUpPanelsTest, AFirstStartPicksTheBedroomWhenItExistsAndAStoredRoomKeepsItsBackground) {
  const std::string both =
      R"({"Background_00001": {"type": "Background", "id": 1, "code": "Background_00001", "isHideByDefault": false,
          "item": "sprites/items/background/Background_00001.png"},
          "Background_00005": {"type": "Background", "id": 5, "code": "Background_00005", "isHideByDefault": false,
          "item": "sprites/items/background/Background_00005.png"}})";
  // The columns are the catalogue, the code stored before the start and the code expected after
  // it. A stored code wins over the default, and the default is chosen only if the catalogue has
  // it.
  const struct {
    const char* catalogue;
    const char* stored;
    const char* expected;
  } cases[] = {
      {both.c_str(), "", "Background_00001"},                  // a new player's room is a room
      {both.c_str(), "Background_00005", "Background_00005"},  // an existing room loads as it was stored
      {"{}", "", ""},                                          // no default in the catalogue: nothing chosen
  };
  for (const auto& c : cases) {
    ItemDb items;
    ASSERT_TRUE(items.ImportFromText(c.catalogue, "backgrounds"));
    save->userInfo.background.code = c.stored;
    auto* object = engine::SceneObject::Create("Background");
    auto* view = object->AddComponent<Background>();
    view->itemDb = &items;
    view->userSaveData = save.get();
    view->background = object->AddComponent<engine::SpriteRenderer>();
    test.Frames(3);
    EXPECT_EQ(save->userInfo.background.code, c.expected) << "stored " << c.stored;
    // The first character of an empty string is zero, so the sprite must be valid in just those
    // rows that expect a background.
    EXPECT_EQ(view->background->sprite.valid(), *c.expected != 0) << "the chosen background is shown";
    // The view holds the address of this round's items, which go away at the end of the loop body,
    // so it is destroyed and given a frame to disappear first.
    engine::Destroy(object);
    test.Frames(1);
  }
}

TEST_F(DressUpPanelsTest, TheBackdropStripListsWhatThePlayerMayUseAndATapChoosesIt) {
  auto entry = [](int id, const char* extra) {
    char code[32];
    std::snprintf(code, sizeof code, "Background_%05d", id);
    return "\"" + std::string(code) + "\": {\"type\": \"Background\", \"id\": " + std::to_string(id) +
           ", \"code\": \"" + code + "\", \"item\": \"sprites/items/background/" + code + ".png\"" + extra + "}";
  };
  ItemDb items;
  // One entry for each case: 1 is free, 2 is hidden, 3 needs an ad, 4 needs an ad but is the one
  // in use, and 5 is hidden but unlocked. The strip must therefore offer 1, 4 and 5.
  ASSERT_TRUE(items.ImportFromText("{" + entry(1, R"(, "isHideByDefault": false)") + "," +
                                       entry(2, R"(, "isHideByDefault": true)") + "," +
                                       entry(3, R"(, "isHideByDefault": false, "adsPrice": 1)") + "," +
                                       entry(4, R"(, "isHideByDefault": false, "adsPrice": 1)") + "," +
                                       entry(5, R"(, "isHideByDefault": true)") + "}",
                                   "backgrounds"));
  save->unlockedItem = {"Background_00005"};
  save->userInfo.background.code = "Background_00004";  // ad-locked, yet hers
  auto* strip = engine::SceneObject::Create("Backdrops");
  auto* panel = strip->AddComponent<BackdropPanel>();
  panel->itemDb = &items;
  panel->userSaveData = save.get();
  panel->viewContent = strip;
  panel->cardTemplate = [](engine::SceneObject* parent) {
    return engine::SceneObject::Create("Card", parent)->AddComponent<BackdropCard>();
  };
  auto codes = [&] {
    std::vector<std::string> out;
    for (engine::SceneObject* child : strip->Children())
      if (!child->IsDestroyed()) out.push_back(child->GetComponent<BackdropCard>()->item->code);
    return out;
  };
  panel->Refill();
  EXPECT_EQ(codes(), (std::vector<std::string>{"Background_00001", "Background_00004", "Background_00005"}));
  // The first card is Background_00001. Once it is chosen, 4 is no longer in use and only its ad
  // price counts, so the next Refill leaves it out.
  strip->Children()[0]->GetComponent<BackdropCard>()->OnClick();
  EXPECT_EQ(save->userInfo.background.code, "Background_00001");
  panel->Refill();
  test.Frames(1);
  EXPECT_EQ(codes(), (std::vector<std::string>{"Background_00001", "Background_00005"}))
      << "an ad-locked background she left is no longer offered";
}

TEST_F(DressUpPanelsTest, ATabShowsThePageAtItsPlaceAndTheGroupReopensOnItsFirstTab) {
  auto* groupObject = engine::SceneObject::Create("Group");
  auto* group = groupObject->AddComponent<TapGrup>();
  auto* tabs = engine::SceneObject::Create("Tabs", groupObject);
  std::vector<TapButton*> buttons;
  std::vector<std::string> calls;
  for (const char* name : {"A", "B"}) {
    auto* tab = engine::SceneObject::Create(name, tabs)->AddComponent<TapButton>();
    tab->tapGrup = group;
    // The name is captured by value, since the loop variable is gone when the callback runs; the
    // list is captured by reference, so that both tabs write to the same record.
    tab->onTapSelected.push_back([&calls, name] { calls.push_back(std::string("+") + name); });
    tab->onTapDeselected.push_back([&calls, name] { calls.push_back(std::string("-") + name); });
    buttons.push_back(tab);
    // The pages are made outside the group's object, so switching the group off does not hide them
    // by itself. Their place in the list must match the order of the tabs.
    group->objectsToSwap.emplace_back(engine::SceneObject::Create(std::string("Page") + name));
  }
  group->objectsToSwap[1]->SetActive(true);
  test.Frames(1);
  EXPECT_TRUE(group->objectsToSwap[0]->activeSelf());
  EXPECT_FALSE(group->objectsToSwap[1]->activeSelf()) << "the first page shows on the first frame";
  group->OnTapSelect(buttons[1]);
  EXPECT_FALSE(group->objectsToSwap[0]->activeSelf());
  EXPECT_TRUE(group->objectsToSwap[1]->activeSelf());
  // Closing and reopening the group with the second tab chosen must bring back the first, without
  // a frame in between.
  groupObject->SetActive(false);
  groupObject->SetActive(true);
  EXPECT_TRUE(group->objectsToSwap[0]->activeSelf());
  // Showing the first page at the start calls no callback, so the record begins with B being
  // selected. Reopening then deselects B before it selects A.
  EXPECT_EQ(calls, (std::vector<std::string>{"+B", "-B", "+A"}));
}

}  // namespace
