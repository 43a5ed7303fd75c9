// The catalogues as the game loads them: by name from a content folder.
#include <gtest/gtest.h>

#include "data/CategoryDb.h"
#include "data/DressDb.h"
#include "data/ItemDb.h"
#include "framework/JsonSafety.h"
#include "platform/ScratchDir.h"
#include "platform/core/Log.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Resources.h"

namespace {

// These tests fill database objects of their own, so nothing needs unloading; only the content
// folder, which is shared by the whole program, is switched and put back.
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
  // The mapping pairs each type with a pointer to its list member, so a mapped type without a
  // shipped entry fails here under its own name.
  for (const auto& [type, list] : DressDb::typeMaping()) EXPECT_FALSE((dress.*list).empty()) << DressItemTypeName(type);
  for (const auto& [type, list] : ItemDb::typeMaping()) EXPECT_FALSE((items.*list).empty()) << ItemTypeName(type);
  EXPECT_EQ(categories.data.dressCategories.size(), 20u);
  for (const char* code : {"Body_00001", "HairFront_00003", "HairBeside_00003", "Eyebrow_00001", "Eyes_00003", "Mouth_00001"}) {
    EXPECT_TRUE(dress.Find(code)) << code;
  }
  // The version is read by a separate call; importing alone is not what this checks.
  EXPECT_TRUE(dress.LoadVersion());
  EXPECT_EQ(dress.dataVersion, 1);
}

TEST_F(ShippedCataloguesTest, EmptyContentFolderStopsItemsAndCategoriesButNotDresses) {
  ScratchDir empty;
  engine::Resources::SetFolder(empty.path());
  engine::LogCapture log;
  DressDb dress;
  // With no text to read, the dress import still returns true and leaves the dictionary empty, so
  // its result does not prove that anything was loaded. Items and categories return false instead.
  EXPECT_TRUE(dress.ImportFromJson());
  EXPECT_TRUE(dress.itemsDictionary.empty());
  EXPECT_FALSE(ItemDb().ImportFromJson());
  EXPECT_FALSE(CategoryDb().ImportFromJson());
  EXPECT_FALSE(dress.LoadVersion());
  EXPECT_TRUE(log.Contains("ItemDb: no catalogue text at " + (empty.path() / "data/ItemDb.json").string()));
}

TEST_F(ShippedCataloguesTest, ExportWritesTheCatalogueUnderKovaResources) {
  ScratchDir data;
  // Export writes into the main data folder, so that must point at the scratch folder beforehand.
  engine::DataFolder::SetMain(engine::DataFolder::Open(data.path()));
  DressDb dress;
  ASSERT_TRUE(dress.ImportFromJson());
  // Guards the front() call on the body list further down.
  ASSERT_FALSE(dress.bodies.empty());
  ASSERT_TRUE(dress.ExportToJson());
  auto text = engine::DataFolder::Main().ReadFile("_Kova/Resources/DressDb.json");
  ASSERT_TRUE(text);
  DressDb reread;
  // The exported text goes straight into a second object, bypassing the content folder, so
  // matching sizes show that no entry was lost on the way out and back.
  reread.ImportFromText(*text, "export");
  EXPECT_EQ(reread.itemsDictionary.size(), dress.itemsDictionary.size());
  // Exported in list order: the body list first, sorted by `order`.
  EXPECT_EQ(reread.itemsDictionary.entries().front().first, dress.bodies.front()->code);

  CategoryDb categories;
  ASSERT_TRUE(categories.ImportFromJson());
  ASSERT_TRUE(categories.ExportToJson());
  EXPECT_TRUE(engine::DataFolder::Main().ReadFile("_Kova/Resources/CategoryDb.json"));
}

}  // namespace
