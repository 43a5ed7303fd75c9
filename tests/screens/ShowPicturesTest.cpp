// The show's pictures: the stage photographed into the data folder under its local-time name
// at the requested size, each show result paired with its own picture (a missing file gives
// nothing: the feed draws a placeholder), followers from hearts, and the owner's name.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fstream>

#include "../platform/ScratchDir.h"
#include "data/CategoryDb.h"
#include "data/GameState.h"
#include "platform/core/SceneObject.h"
#include "platform/render/PixelImage.h"
#include "platform/render/Renderer.h"
#include "platform/ui/RectTransform.h"
#include "platform/storage/Prefs.h"
#include "screens/ScreenshotHandler.h"
#include "screens/ShowFeed.h"
#include "screens/UIInstagram.h"
#include "support/TestEngine.h"

namespace {

// Gives every test its own storage: preferences kept in memory and a data folder opened on a
// scratch directory, with a save built on top. A show result and its picture are tied by name
// alone: the result's id holds the same string, leading slash included, that the handler lists in
// filePathPicture. The tests either write small fake files and results by hand, or drive a real
// ScreenshotHandler frame by frame.
class ShowPicturesTest : public ::testing::Test {
 protected:
  // Both storage globals are replaced before the save is built, so whatever the save reads or
  // writes from its construction on goes to this test's storage.
  void SetUp() override {
    engine::Prefs::SetMain(engine::Prefs::InMemory());
    engine::DataFolder::SetMain(engine::DataFolder::Open(dir.path()));
    save = std::make_unique<UserSaveData>(gameState, db, categories);
  }
  // Takes the name without the leading slash. The three bytes written are not a decodable PNG,
  // which is enough where the file merely has to exist. The temporary stream closes at the end of
  // the statement, so the file is complete on return.
  void Touch(const std::string& name) { std::ofstream(dir / name) << "png"; }
  // Stores the picture name, leading slash included, as the result's id. An empty name makes a
  // result that has no picture.
  void Result(const std::string& picture) {
    DollShowItemData show;
    show.id = picture;
    save->dollShowItemData.push_back(show);
  }

  // Members are destroyed in reverse order: the save goes before the three objects it was built
  // from, and the scratch directory goes last, after the engine.
  ScratchDir dir;
  testing_support::TestEngine test;
  GameState gameState;
  DressDb db;
  CategoryDb categories;
  std::unique_ptr<UserSaveData> save;
};

TEST_F(ShowPicturesTest, PictureNameIsTheLocalTimeDayFirst) {
  std::tm local{};
  local.tm_mday = 8;
  // std::tm counts months from 0 and years from 1900, so 11 and 126 come out as 12 and 2026.
  // Single digits are padded: day 8 becomes 08.
  local.tm_mon = 11;
  local.tm_year = 126;
  local.tm_hour = 4;
  local.tm_min = 7;
  local.tm_sec = 5;
  EXPECT_EQ(ScreenshotHandler::PictureName(local), "/Screenshot-08-12-2026-04-07-05.png");
}

TEST_F(ShowPicturesTest, StageIsPhotographedIntoTheDataFolderAtTheRequestedSize) {
  // Half the requested size on each side, so a picture taken at the renderer's own size would fail
  // the 1080 by 1920 check below.
  engine::Renderer renderer{{540, 960}};
  ASSERT_TRUE(renderer.ok());
  using namespace std::chrono;
  test.calendar().Set(sys_days{year{2026} / 12 / 18} + hours(14) + minutes(7) + seconds(57));
  auto* stage = engine::SceneObject::Create("StageCamera");
  // Nothing else is placed in the scene, so the clear colour fills the picture. Pure red also
  // tells the camera's view from a black or white image, which the red and green limits below
  // would reject.
  stage->AddComponent<engine::Camera>()->backgroundColor = {1, 0, 0, 1};
  auto* handler = stage->AddComponent<ScreenshotHandler>();
  handler->userData = save.get();

  // The call is static and names no handler: the one on the stage object has to pick the request
  // up, and it works through the following frames.
  ScreenshotHandler::TakeScreenshot_Static(1080, 1920);
  test.Frames(1);  // photographed; the file is written off the main thread
  EXPECT_TRUE(save->filePathPicture.empty()) << "named only once the file is complete";
  EXPECT_TRUE(handler->busy());
  // The second frame hands the finished file back: the name enters the save's list and the handler
  // stops being busy.
  test.Frames(1);

  ASSERT_EQ(save->filePathPicture, std::vector<std::string>{"/Screenshot-18-12-2026-14-07-57.png"});
  EXPECT_FALSE(handler->busy());
  // The listed name starts with a slash, while the name joined to the folder does not.
  auto picture = engine::LoadPng(dir / "Screenshot-18-12-2026-14-07-57.png");
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->width, 1080);
  EXPECT_EQ(picture->height, 1920);
  // The centre of a 1080 by 1920 picture.
  engine::Color middle = picture->At(540, 960);
  EXPECT_GT(middle.r, 0.9f) << "the stage camera's view";
  EXPECT_LT(middle.g, 0.1f);
  // Further frames must not repeat the request. A handler that kept it pending would add a second
  // name here.
  test.Frames(3);
  EXPECT_EQ(save->filePathPicture.size(), 1u) << "one request, one picture";
}

// The same set-up as the previous test but with no engine::Renderer created. The request must then
// end without a name in the list, since a listed name promises a complete file.
TEST_F(ShowPicturesTest, NoRendererNoPictureAndNothingListed) {
  auto* stage = engine::SceneObject::Create("StageCamera");
  stage->AddComponent<engine::Camera>();
  stage->AddComponent<ScreenshotHandler>()->userData = save.get();
  ScreenshotHandler::TakeScreenshot_Static(1080, 1920);
  test.Frames(1);
  EXPECT_TRUE(save->filePathPicture.empty());
}

TEST_F(ShowPicturesTest, EachResultFindsItsOwnPictureOrNothing) {
  // The 10:00 picture is listed before the 09:00 one, the reverse of name order, so pairing by a
  // sorted folder listing would swap the two.
  Touch("Screenshot-01-01-2026-10-00-00.png");
  Touch("Screenshot-01-01-2026-09-00-00.png");
  // Listed in the order taken; the folder's own order plays no part.
  save->filePathPicture = {"/Screenshot-01-01-2026-10-00-00.png", "/Screenshot-01-01-2026-09-00-00.png",
                           "/Screenshot-01-01-2026-11-00-00.png"};
  Result("/Screenshot-01-01-2026-10-00-00.png");
  // Result 1 names the third listed picture and result 2 the second, so results and list run in
  // different orders and the position in one says nothing about the other.
  Result("/Screenshot-01-01-2026-11-00-00.png");  // its file is gone
  Result("/Screenshot-01-01-2026-09-00-00.png");
  Result("/../outside.png");
  Result("");  // its photograph failed: never the picture at its position
  const auto& folder = engine::DataFolder::Main();

  EXPECT_EQ(show_feed::PictureFileOf(*save, 0, folder), dir / "Screenshot-01-01-2026-10-00-00.png");
  EXPECT_EQ(show_feed::PictureFileOf(*save, 1, folder), std::nullopt) << "missing file: placeholder";
  EXPECT_EQ(show_feed::PictureFileOf(*save, 2, folder), dir / "Screenshot-01-01-2026-09-00-00.png");
  EXPECT_EQ(show_feed::PictureFileOf(*save, 3, folder), std::nullopt) << "never outside the data folder";
  EXPECT_EQ(show_feed::PictureFileOf(*save, 4, folder), std::nullopt) << "no picture of its own: the placeholder";
  // Five results occupy positions 0 to 4, so 5 is the first position past the end and must give
  // nothing instead of reading beyond the vector.
  EXPECT_EQ(show_feed::PictureFileOf(*save, 5, folder), std::nullopt) << "no such result";
  // Position 4 had no listed picture to be confused with. Position 1 does: the second listed name
  // is the 09:00 picture, whose file exists. With the id cleared, a fallback from id to list
  // position would return that file.
  save->dollShowItemData[1].id.clear();
  EXPECT_EQ(show_feed::PictureFileOf(*save, 1, folder), std::nullopt) << "not the second picture taken";
}

TEST_F(ShowPicturesTest, ATakenNameGetsTheFirstFreeCounter) {
  // The hour, minute and second stay zero from the braces, which gives the 00-00-00 in the base
  // name.
  std::tm local{};
  local.tm_mday = 8;
  local.tm_mon = 11;
  local.tm_year = 126;
  const std::string base = "/Screenshot-08-12-2026-00-00-00";
  // The bare name comes first and counters start at 2. The last row has a gap: with the bare name
  // and -3 taken the answer is -2, so the search takes the lowest free number and not one past the
  // highest.
  struct Case {
    std::vector<std::string> taken;
    std::string name;
  } cases[] = {
      {{}, base + ".png"},
      {{base + ".png"}, base + "-2.png"},
      {{base + ".png", base + "-2.png"}, base + "-3.png"},
      {{base + ".png", base + "-3.png"}, base + "-2.png"},
  };
  for (const Case& c : cases) {
    // FreePictureName learns what is taken through this predicate alone, so the rule can be tested
    // without files or a save. Names are compared whole, slash and extension included.
    auto taken = [&](const std::string& name) { return std::find(c.taken.begin(), c.taken.end(), name) != c.taken.end(); };
    EXPECT_EQ(ScreenshotHandler::FreePictureName(local, taken), c.name) << c.taken.size();
  }
}

// Names are taken in three different ways here: the bare one by a file on disk, -2 by a stored
// result without a file, and -3 by the first shot while it is still being written. The two shots
// must therefore become -3 and -4.
TEST_F(ShowPicturesTest, TwoShowsInOneSecondOrAClockSetBackNeverWriteOverAPicture) {
  engine::Renderer renderer{{540, 960}};
  ASSERT_TRUE(renderer.ok());
  using namespace std::chrono;
  const auto noon = sys_days{year{2026} / 12 / 18} + hours(12);
  test.calendar().Set(noon);
  auto* stage = engine::SceneObject::Create("StageCamera");
  stage->AddComponent<engine::Camera>();
  auto* handler = stage->AddComponent<ScreenshotHandler>();
  handler->userData = save.get();
  // An older show whose file is gone still owns its name: a new picture must not take it.
  Result("/Screenshot-18-12-2026-12-00-00-2.png");
  Touch("Screenshot-18-12-2026-12-00-00.png");  // a picture of the same second, written earlier

  // One frame per shot is too short for the first to be finished and listed, so the second cannot
  // learn of -3 from the save's list or count on finding its file.
  for (int shot = 0; shot < 2; ++shot) {
    ScreenshotHandler::TakeScreenshot_Static(1080, 1920);
    test.Frames(1);  // the second is named while the first is still being written
  }
  // Runs until both files are written, with a limit of ten frames so that a handler that never
  // finishes fails the checks below instead of hanging the test.
  for (int frame = 0; frame < 10 && handler->busy(); ++frame) test.Frames(1);
  EXPECT_EQ(save->filePathPicture, (std::vector<std::string>{"/Screenshot-18-12-2026-12-00-00-3.png",
                                                             "/Screenshot-18-12-2026-12-00-00-4.png"}));
  // Reads the whole file back: still the three bytes Touch wrote, so neither shot replaced it.
  std::ifstream earlier(dir / "Screenshot-18-12-2026-12-00-00.png");
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(earlier), {}), "png") << "left as it was";
  for (const std::string& name : save->filePathPicture) EXPECT_TRUE(engine::LoadPng(dir / name.substr(1))) << name;
}

// Whole steps of fifteen, rounded down: 89 / 15 gives 5 and 90 / 15 gives 6. The rows sit on both
// sides of a step, where an off-by-one would show.
TEST_F(ShowPicturesTest, FollowersAreHeartsOverFifteen) {
  struct Case {
    int hearts, followers;
  } cases[] = {{0, 0}, {14, 0}, {15, 1}, {89, 5}, {90, 6}, {104, 6}, {105, 7}};
  for (const Case& c : cases) EXPECT_EQ(show_feed::Followers(c.hearts), c.followers) << c.hearts;
}

// The limit counts the ellipsis as a character: at 12, eleven characters of the name remain,
// spaces included, and the ellipsis is the twelfth. A name of exactly the limit, 18 here, is not
// cut. The last row has four two-byte letters: limit 3 keeps two of them whole.
TEST_F(ShowPicturesTest, LongNamesAreCutWithAnEllipsisAndCountsTakeTheirWord) {
  struct Case {
    std::string name;
    std::size_t characters;
    std::string shown;
  } cases[] = {
      {"Lily", 12, "Lily"},
      {"Lily Rose Marigold", 18, "Lily Rose Marigold"},
      {"Lily Rose Marigold", 12, "Lily Rose M\u2026"},
      {"\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9", 3, "\xC3\xA9\xC3\xA9\u2026"},  // never inside a letter
  };
  for (const Case& c : cases) EXPECT_EQ(show_feed::CutName(c.name, c.characters), c.shown) << c.name;
  // The default name counts as no name chosen, so the field shows nothing for it.
  EXPECT_EQ(show_feed::NameFieldText("Your Name"), "");
  EXPECT_EQ(show_feed::NameFieldText("Mia"), "Mia");
  EXPECT_EQ(show_feed::CountWord(1, "post", "posts"), "post");
  // Zero takes the plural like 2 and 11; the singular belongs to exactly 1.
  for (int n : {0, 2, 11}) EXPECT_EQ(show_feed::CountWord(n, "post", "posts"), "posts") << n;
}

TEST_F(ShowPicturesTest, OwnerNameAsTyped) {
  // An empty optional means the entry is refused, which lets the caller keep the old name. It is
  // distinct from accepting an empty string.
  EXPECT_EQ(show_feed::AcceptedName(""), std::nullopt);
  EXPECT_EQ(show_feed::AcceptedName("   \t"), std::nullopt);
  EXPECT_EQ(show_feed::AcceptedName("  Lily Rose "), "Lily Rose");
  EXPECT_EQ(show_feed::AcceptedName(std::string(300, 'a')), std::string(show_feed::kMaxNameLength, 'a'));
  // 30 two-byte letters: cut after 24 letters, never inside one.
  std::string accents;
  for (int i = 0; i < 30; ++i) accents += "\xC3\xA9";
  // 24 letters of two bytes each are 48 bytes. Counting the limit in bytes would have kept just 12
  // letters.
  EXPECT_EQ(show_feed::AcceptedName(accents), accents.substr(0, 48));
}

}  // namespace

namespace {

// A tall picture gives a square as wide as itself, placed off centre: 1920 - 1080 leaves 840
// spare, and the offset of 210 is a quarter of that, where centring would give 420. A wide picture
// is returned whole, so callers cannot assume the region is square.
TEST_F(ShowPicturesTest, PostsShowTheSquareOfATallPictureWhereTheDollStands) {
  struct Case {
    int width, height;
    engine::PixelRect square;
  } cases[] = {
      {1080, 1920, {0, 210, 1080, 1080}},  // a show picture
      {1080, 1080, {0, 0, 1080, 1080}},    // already square
      {800, 400, {0, 0, 800, 400}},        // wide: kept whole
  };
  for (const Case& c : cases)
    EXPECT_EQ(show_feed::SquareRegion(c.width, c.height), c.square) << c.width << "x" << c.height;
}

// Adds a hand-built photo feed to the save and folder of the base fixture. The feed stays hidden
// after SetUp: a test either calls InitInstagram to build the tiles directly or activates the feed
// to run what happens on showing it.
class PhotoFeedTest : public ShowPicturesTest {
 protected:
  void SetUp() override {
    ShowPicturesTest::SetUp();
    auto* canvas = engine::SceneObject::Create("Canvas");
    auto* root = engine::CreateUIObject("UIInstagram", canvas);
    // Hidden before the component is added, so the feed is not shown while its fields are still
    // unset; the tests activate it once it is wired.
    root->sceneObject().SetActive(false);
    feed = root->sceneObject().AddComponent<UIInstagram>();
    feed->userData = save.get();
    feed->grupItem = &engine::CreateUIObject("Grid", &root->sceneObject())->sceneObject();
    feed->tileSide = 40;
    // Called with the grid as parent for each tile, it must fill in the tile's picture,
    // placeholder and three labels, since the tests read them through the tile.
    feed->itemDollTemplate = [](engine::SceneObject* parent) {
      auto* tile = engine::CreateUIObject("Item", parent)->sceneObject().AddComponent<ItemInstagram>();
      tile->dollShow = engine::CreateUIObject("Picture", &tile->sceneObject())->sceneObject().AddComponent<engine::Image>();
      tile->placeholder = &engine::CreateUIObject("Placeholder", &tile->sceneObject())->sceneObject();
      // Iterates over the addresses of the three fields so that the assignment sets the tile's own
      // pointers and not copies of them.
      for (auto* label : {&tile->theme, &tile->heartCount, &tile->comment})
        *label = engine::CreateUIObject("Label", &tile->sceneObject())->sceneObject().AddComponent<engine::Text>();
      return tile;
    };
    input = engine::CreateUIObject("Name", &root->sceneObject())->sceneObject().AddComponent<engine::TextInput>();
    feed->nameUser = input;
    feed->follow = engine::CreateUIObject("Follow", &root->sceneObject())->sceneObject().AddComponent<engine::Text>();
  }
  // Index 0 is the top of the feed, the newest post, so it runs against the order of
  // dollShowItemData.
  ItemInstagram* Tile(int i) { return feed->grupItem->Child(i)->GetComponent<ItemInstagram>(); }

  UIInstagram* feed = nullptr;
  engine::TextInput* input = nullptr;
};

TEST_F(PhotoFeedTest, TilesNewestFirstEachWithItsPictureOrThePlaceholder) {
  Touch("Screenshot-01-01-2026-10-00-00.png");
  Result("/Screenshot-01-01-2026-10-00-00.png");
  Result("/Screenshot-01-01-2026-11-00-00.png");  // its file is gone
  // The uid of the doll in the result, not the picture name, is what a tile reports as idItem and
  // passes to onSelect.
  save->dollShowItemData[0].dollDataShow.uid = "first";
  save->dollShowItemData[1].dollDataShow.uid = "second";
  feed->InitInstagram();
  ASSERT_EQ(feed->grupItem->ChildCount(), 2);
  EXPECT_EQ(Tile(0)->idItem, "second");
  EXPECT_TRUE(Tile(0)->placeholder->activeSelf());
  EXPECT_FALSE(Tile(0)->dollShow->sceneObject().activeSelf());
  EXPECT_EQ(Tile(1)->idItem, "first");
  EXPECT_FALSE(Tile(1)->placeholder->activeSelf());
  // Touch wrote bytes that do not decode, so the sprite has no size, yet the placeholder stays
  // off: the choice depends on the file being there, not on its decoding.
  EXPECT_EQ(Tile(1)->dollShow->sprite.size().x, 0) << "a fake file has no PNG size, but it is the picture";

  std::string opened;
  Tile(1)->onSelect = [&](const std::string& id, const engine::Sprite&) { opened = id; };
  Tile(1)->SelectItemInstagram();
  EXPECT_EQ(opened, "first");
}

TEST_F(PhotoFeedTest, APostShowsItsResultsThemeAndFinalHeartsWithOneCommentKept) {
  ThemeData themes;
  // With one comment and one name in the lists, whichever entry is picked gives the same text, so
  // the label can be compared exactly.
  themes.CommentShows = {"So cute!"};
  themes.nameComments = {"Mia"};
  feed->themeData = &themes;
  save->currentDoll.uid = "new";
  // At this moment no result with uid "new" exists. The post can find its theme and hearts later
  // because the result pushed below carries the same uid.
  feed->UpdateItemInstagram("");  // the post is made before the vote stores its result
  DollShowItemData result;
  result.dollDataShow.uid = "new";
  result.theme = "Beach";
  result.heart = 111;  // after the bonus
  save->dollShowItemData.push_back(result);
  // Showing the feed brings the tile up to date from the stored result, so hearts changed after
  // the post was made still appear.
  feed->sceneObject().SetActive(true);
  EXPECT_EQ(Tile(0)->theme->text, "Beach");
  EXPECT_EQ(Tile(0)->heartCount->text, "111");
  EXPECT_EQ(Tile(0)->comment->text, "<b>Mia</b> So cute!");
  // Swapping the list makes a second pick visible: drawing again on reopening would show "Wow".
  themes.CommentShows = {"Wow"};
  feed->sceneObject().SetActive(false);
  feed->sceneObject().SetActive(true);
  EXPECT_EQ(Tile(0)->comment->text, "<b>Mia</b> So cute!") << "a post keeps its comment";
}

TEST_F(PhotoFeedTest, FollowersRiseByOneAfterThreeSecondsWhenTheLastHeartsCrossedFifteen) {
  struct Case {
    // Both totals end at hearts / 15 = 6. 95 is 5 past the step at 90, so the label starts one
    // short and rises; 100 is 10 past it and shows 6 from the start.
    int hearts, before, after;
  } cases[] = {{100, 6, 6}, {95, 5, 6}};
  for (const Case& c : cases) {
    save->userInfo.heart = c.hearts;
    feed->sceneObject().SetActive(true);
    EXPECT_EQ(feed->follow->text, std::to_string(c.before)) << c.hearts;
    // 2.9 s and then 0.2 s more put the two checks on either side of the three-second mark.
    test.Seconds(2.9);
    EXPECT_EQ(feed->follow->text, std::to_string(c.before)) << c.hearts;
    test.Seconds(0.2);
    EXPECT_EQ(feed->follow->text, std::to_string(c.after)) << c.hearts;
    // Hiding the feed makes the next SetActive(true) a real change, so the next case starts its
    // own three seconds.
    feed->sceneObject().SetActive(false);
  }
}

// Posts 100 units tall in a column, a view 230 tall: the posts within one view's height of it
// hold their pictures, decoded at the tile's size; scrolled away, they free them.
TEST_F(PhotoFeedTest, OnlyThePostsOnScreenOrNearItHoldTheirPicturesAtTileSize) {
  engine::Renderer renderer{{540, 960}};
  ASSERT_TRUE(renderer.ok());
  engine::PixelImage picture;
  picture.width = 90;
  picture.height = 160;
  // Four bytes per pixel, red, green, blue and alpha, all 200: a real image, because this test
  // needs files that decode.
  picture.rgba.assign(90 * 160 * 4, 200);
  constexpr int kPosts = 12;
  for (int i = 0; i < kPosts; ++i) {
    // Starting at 10 keeps the seconds at two digits for all twelve posts, 10 to 21, and each name
    // distinct.
    const std::string name = "/Screenshot-01-01-2026-10-00-" + std::to_string(10 + i) + ".png";
    ASSERT_TRUE(engine::SavePng(picture, dir / name.substr(1)));
    Result(name);
  }
  auto* view = engine::CreateUIObject("View", &feed->sceneObject());
  // Anchor and pivot both sit at the top centre of the parent, for the view as for the grid below,
  // so positions can be measured down from the top edge.
  view->SetAnchor({0.5f, 1}, {100, 230});
  view->pivot = {0.5f, 1};
  feed->viewport = view;
  auto* grid = feed->grupItem->GetComponent<engine::RectTransform>();
  grid->SetAnchor({0.5f, 1}, {100, 100});
  grid->pivot = {0.5f, 1};
  feed->InitInstagram();
  // Post k (0 at the top) sits k * 100 below the view's top.
  auto place = [&](float scrolled) {
    for (int k = 0; k < kPosts; ++k) {
      auto* rect = feed->grupItem->Child(k)->GetComponent<engine::RectTransform>();
      rect->SetAnchor({0.5f, 1}, {100, 100});
      rect->pivot = {0.5f, 1};
      // Upwards is positive: post k hangs 100 * k below the top, and scrolling down moves all of
      // them up by the scrolled distance.
      rect->anchoredPosition = {0, scrolled - 100.f * k};
    }
  };
  auto loaded = [&] {
    std::string marks;
    for (int k = 0; k < kPosts; ++k) marks += Tile(k)->PictureLoaded() ? 'x' : '.';
    return marks;
  };
  place(0);
  feed->sceneObject().SetActive(true);
  test.Frames(4);
  // The view covers 0 to 230 and the margin reaches 460. Post 4 starts at 400 and is inside; post
  // 5 starts at 500 and is not.
  EXPECT_EQ(loaded(), "xxxxx.......") << "the view (posts 0 to 2) and one view's height below";
  EXPECT_EQ(Tile(0)->dollShow->sprite.size(), (engine::Vector2{40, 40})) << "a square at the tile's size";
  EXPECT_TRUE(Tile(0)->dollShow->sceneObject().activeSelf());
  place(600);  // scrolled down by six posts
  test.Frames(4);
  // Now the view covers 600 to 830, and with 230 on both sides the range is 370 to 1060. Post 3
  // ends at 400 and post 10 starts at 1000, so 3 to 10 are held; post 2 ends at 300 and post 11
  // starts at 1100.
  EXPECT_EQ(loaded(), "...xxxxxxxx.");
  EXPECT_FALSE(Tile(0)->dollShow->sceneObject().activeSelf());
  EXPECT_FALSE(Tile(0)->placeholder->activeSelf()) << "a freed picture is not a missing one";
  feed->sceneObject().SetActive(false);
  EXPECT_EQ(loaded(), "............") << "a hidden feed holds none";
}

TEST_F(PhotoFeedTest, TheNameFieldStartsEmptyUntilANameIsChosenAndABlankEntryKeepsIt) {
  feed->InitInstagram();
  EXPECT_EQ(input->text(), "") << "typing replaces the default, shown by the placeholder";
  // Spaces alone are refused by the name rule, so the stored default survives and the field goes
  // back to empty instead of keeping the spaces.
  input->SetText("   ");
  feed->ChangerNameUser();
  EXPECT_EQ(save->userInfo.nameUser, "Your Name");
  EXPECT_EQ(input->text(), "");
  input->SetText(std::string(100, 'x'));
  feed->ChangerNameUser();
  EXPECT_EQ(save->userInfo.nameUser, std::string(show_feed::kMaxNameLength, 'x'));
  // A second save over the same in-memory preferences sees just what was written there, so a match
  // proves the rename was stored without a separate save call.
  UserSaveData reloaded(gameState, db, categories);
  reloaded.LoadUserData();
  EXPECT_EQ(reloaded.userInfo.nameUser, save->userInfo.nameUser) << "stored at once";
}

}  // namespace
