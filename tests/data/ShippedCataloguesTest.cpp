// The catalogues as the game loads them: by name from a content folder.
#include <gtest/gtest.h>

#include "data/CategoryDb.h"
#include "data/DressDb.h"
#include "data/ItemDb.h"
#include "data/ThemeData.h"
#include "data/UserSaveData.h"
#include "framework/JsonSafety.h"
#include "platform/ScratchDir.h"
#include "platform/core/Log.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Resources.h"

namespace {

// The resource folder is a process-wide setting. SetUp points it at the test assets and TearDown
// puts the default back, even after a test that switched to a folder of its own, so later tests
// are unaffected.
class ShippedCataloguesTest : public ::testing::Test {
 protected:
  void SetUp() override { engine::Resources::SetFolder(PINAFORE_TEST_ASSETS); }
  void TearDown() override { engine::Resources::SetFolder(PINAFORE_DEFAULT_ASSETS); }
};

TEST_F(ShippedCataloguesTest, ImportByNameFillsEveryListAndTheNewDollIsDressable) {
  DressDb dress;
  ItemDb items;
  CategoryDb categories;
  ASSERT_TRUE(categories.ImportFromJson());
  ASSERT_TRUE(items.ImportFromJson());
  ASSERT_TRUE(dress.ImportFromJson());
  // The mapping pairs each type with a pointer to its list member, so a type added there is
  // covered here without a change to the test.
  for (const auto& [type, list] : DressDb::typeMaping()) EXPECT_FALSE((dress.*list).empty()) << DressItemTypeName(type);
  for (const auto& [type, list] : ItemDb::typeMaping()) EXPECT_FALSE((items.*list).empty()) << ItemTypeName(type);
  EXPECT_EQ(categories.data.dressCategories.size(), 20u);
  for (const char* code : {"Body_00001", "HairFront_00003", "HairBeside_00003", "Eyebrow_00001", "Eyes_00003", "Mouth_00001"}) {
    EXPECT_TRUE(dress.Find(code)) << code;
  }
  EXPECT_TRUE(dress.LoadVersion());
  EXPECT_EQ(dress.dataVersion, 1);
}

TEST_F(ShippedCataloguesTest, EmptyContentFolderStopsItemsAndCategoriesButNotDresses) {
  ScratchDir empty;
  engine::Resources::SetFolder(empty.path());
  // Capture has to begin before the imports, whose log lines are checked at the end.
  engine::LogCapture log;
  DressDb dress;
  // With no content the dress import still succeeds and just leaves the dictionary empty, while
  // the item and category imports report failure. Callers cannot take its true result as proof
  // that there are dresses.
  EXPECT_TRUE(dress.ImportFromJson());
  EXPECT_TRUE(dress.itemsDictionary.empty());
  EXPECT_FALSE(ItemDb().ImportFromJson());
  EXPECT_FALSE(CategoryDb().ImportFromJson());
  EXPECT_FALSE(dress.LoadVersion());
  EXPECT_TRUE(log.Contains("ItemDb: no catalogue text at " + (empty.path() / "data/ItemDb.json").string()));
}

TEST_F(ShippedCataloguesTest, ExportWritesTheCatalogueUnderKovaResources) {
  ScratchDir data;
  engine::DataFolder::SetMain(engine::DataFolder::Open(data.path()));
  DressDb dress;
  ASSERT_TRUE(dress.ImportFromJson());
  // front() on an empty list is undefined, so the comparison at the end needs this to stop the
  // test first.
  ASSERT_FALSE(dress.bodies.empty());
  ASSERT_TRUE(dress.ExportToJson());
  auto text = engine::DataFolder::Main().ReadFile("_Kova/Resources/DressDb.json");
  ASSERT_TRUE(text);
  DressDb reread;
  reread.ImportFromText(*text, "export");
  // Equal sizes show that the export dropped no item.
  EXPECT_EQ(reread.itemsDictionary.size(), dress.itemsDictionary.size());
  // Exported in list order: the body list first, sorted by `order`.
  EXPECT_EQ(reread.itemsDictionary.entries().front().first, dress.bodies.front()->code);

  CategoryDb categories;
  ASSERT_TRUE(categories.ImportFromJson());
  ASSERT_TRUE(categories.ExportToJson());
  EXPECT_TRUE(engine::DataFolder::Main().ReadFile("_Kova/Resources/CategoryDb.json"));
}

TEST_F(ShippedCataloguesTest, TheJudgesWordsFollowTheScore) {
  // The themes are a shared instance; unloading first makes Instance() load them from this
  // fixture's folder instead of reusing an earlier test's.
  ThemeData::Unload();
  const ThemeData& themes = ThemeData::Instance();
  auto crowned = [&](std::int32_t score) {
    const auto& words = themes.CommentsFor(score);
    return std::find(words.begin(), words.end(), "Queen of the show!") != words.end();
  };
  // The scores sit on both sides of each step: 159 is not crowned and 160 is. The step at 80
  // changes no crown, so it is checked separately by comparing the words for 79 and 80.
  const struct {
    std::int32_t score;
    bool crowned;
  } table[] = {{0, false}, {79, false}, {80, false}, {159, false}, {160, true}, {600, true}};
  for (const auto& row : table) {
    EXPECT_EQ(crowned(row.score), row.crowned) << row.score;
    EXPECT_FALSE(themes.CommentsFor(row.score).empty()) << row.score;
  }
  EXPECT_NE(themes.CommentsFor(79), themes.CommentsFor(80)) << "each tier has words of its own";

  // A new doll in nothing but her hair and face hears encouragement on every theme.
  DressDb dress;
  ASSERT_TRUE(dress.ImportFromJson());
  const DollData undressed = UserSaveData::NewDollParts();
  for (const Theme& theme : themes.themes) {
    std::int32_t score = 0;
    for (const char* code : {undressed.body.code.c_str(), undressed.hairFront.code.c_str(),
                             undressed.hairBeside.code.c_str(), undressed.eyebrow.code.c_str(),
                             undressed.eyes.code.c_str(), undressed.mouth.code.c_str()})
      if (auto item = dress.Find(code)) score += item->scoreTheme.ScoreFor(theme.nameId);
    EXPECT_GT(score, 0) << theme.nameId;
    EXPECT_EQ(themes.CommentsFor(score), themes.commentTiers.front().comments) << theme.nameId << " " << score;
  }
  // `themes` refers to the shared instance, so this must stay after its last use.
  ThemeData::Unload();
}

}  // namespace
