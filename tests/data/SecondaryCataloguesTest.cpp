/*
 * Loads small JSON catalogues from a scratch content folder and round-trips placed room items
 * through a preference store, checking good and damaged input alike. A catalogue test writes its
 * JSON first and only then asks for the shared instance, because the file is read on that first
 * request and the result stays until Unload. The room tests use no fixture: each gives
 * HomeItemData an in-memory store, seeds or saves it, and constructs a HomeItemData over the same
 * store to see what was really kept. Log captures and key listings show which damage was reported
 * and which text was set aside.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

#include "data/AvatarData.h"
#include "data/DailyInitData.h"
#include "data/GiftPackData.h"
#include "data/HomeItemData.h"
#include "data/OnlineRewardData.h"
#include "data/ThemeData.h"
#include "framework/NumberCulture.h"
#include "platform/ScratchDir.h"
#include "platform/core/Log.h"
#include "platform/storage/Prefs.h"
#include "platform/storage/Resources.h"

namespace {

// A content folder of the test's own; each asset is loaded fresh from it.
class SecondaryCataloguesTest : public ::testing::Test {
 protected:
  // The data folder has to exist before Write runs, since opening an output stream creates no
  // directories. Unloading drops instances an earlier test may have filled from another folder.
  void SetUp() override {
    std::filesystem::create_directories(dir_ / "data");
    engine::Resources::SetFolder(dir_.path());
    UnloadAll();
  }
  // Unloading here keeps scratch content out of later tests, and the folder is switched back while
  // dir_ still exists.
  void TearDown() override {
    UnloadAll();
    engine::Resources::SetFolder(PINAFORE_DEFAULT_ASSETS);
  }
  static void UnloadAll() {
    ThemeData::Unload();
    AvatarData::Unload();
    DailyInitData::Unload();
    OnlineRewardData::Unload();
    GiftPackData::Unload();
  }
  // The temporary stream closes at the end of the statement, so the whole text is on disk before
  // the next Instance() call reads it.
  void Write(const std::string& name, const std::string& text) { std::ofstream(dir_ / "data" / (name + ".json")) << text; }

  ScratchDir dir_;
};

TEST_F(SecondaryCataloguesTest, LookUpsFindTheFirstMatchOrNothing) {
  Write("ThemeData", R"({"themes":[{"nameId":"School","backGround":"sprites/themes/school_stage.png","idCode":["TShirt_00001"]},
                                   {"nameId":"School","backGround":"second.png"}],"CommentShows":["So cute!"]})");
  Write("AvatarData", R"({"avatars":[{"id":"avatar_01","avatar":"sprites/avatars/avatar_01.png"}]})");
  Write("GiftPackData", R"({"packGifts":[{"packId":"pack_1","heart":0,"heartColect":100,"codeItem":["Hat_00001"]}]})");
  Write("OnlineRewardData", R"({"rewardOneTime":2,"timeReward":90.5,"rewardOnlineGroups":[
      {"_idOnlineGroup":3,"state":true,"itemOnlineRewards":[{"itemCode":"Shoes_00002"}]},
      {"_idOnlineGroup":4,"state":false}]})");

  auto& themes = ThemeData::Instance();
  // Two themes are named School, but only the first has an idCode, so finding TShirt_00001 proves
  // that the earlier entry wins.
  EXPECT_EQ(themes.GetThemeById("School")->idCode, std::vector<std::string>{"TShirt_00001"});
  EXPECT_EQ(themes.GetBackGroundThemeById("School")->assetId(), "sprites/themes/school_stage.png");
  EXPECT_FALSE(themes.GetThemeById("Party"));
  // Ids match by exact case: "school" finds nothing although "School" is loaded.
  EXPECT_FALSE(themes.GetBackGroundThemeById("school"));
  // The JSON says nothing about dresses; loading itself links the theme catalogue to the shared
  // dress asset.
  EXPECT_EQ(themes.dressDb, &DressDb::Asset());

  EXPECT_EQ(AvatarData::Instance().GetAvatarUserById("avatar_01")->assetId(), "sprites/avatars/avatar_01.png");
  EXPECT_FALSE(AvatarData::Instance().GetAvatarUserById("avatar_02"));
  EXPECT_EQ(GiftPackData::Instance().GetPackGiftById("pack_1")->heartColect, 100);
  EXPECT_FALSE(GiftPackData::Instance().GetPackGiftById("pack_9"));

  auto& online = OnlineRewardData::Instance();
  EXPECT_EQ(online.rewardOneTime, 2);
  EXPECT_FLOAT_EQ(online.timeReward, 90.5f);
  EXPECT_EQ(online.GetRewardOnlineByState(false)->_idOnlineGroup, 4);
  EXPECT_EQ(online.GetListItemByRewardPopupId(3)->at(0).itemCode, "Shoes_00002");
  EXPECT_FALSE(online.GetRewardOnlineById(5));
  // An unknown group gives no list at all rather than an empty one, so callers must test the
  // result before using it.
  EXPECT_FALSE(online.GetListItemByRewardPopupId(5));
}

TEST_F(SecondaryCataloguesTest, DailyCalendarKeepsDayOrderAndItsFlagsAreRunTimeOnly) {
  Write("DailyData", R"({"dayDailyObjects":[{"itemDailyRewards":[{"itemDailyType":"Item","code":"Pet_00002"}]},
                                           {"checkClaimAds":true}]})");
  auto& daily = DailyInitData::Instance();
  ASSERT_EQ(daily.dayDailyObjects.size(), 2u);
  EXPECT_EQ(daily.GetDay(0)->itemDailyRewards[0].itemDailyType, ItemDailyType::Item);
  EXPECT_TRUE(daily.GetDay(1)->checkClaimAds);
  EXPECT_FALSE(daily.GetDay(2));
  EXPECT_FALSE(daily.GetDay(-1));
  // GetDay hands out the stored day itself, not a copy, so a flag set through it shows up for
  // every later user of the instance.
  daily.GetDay(0)->statusDay = true;
  EXPECT_TRUE(DailyInitData::Instance().dayDailyObjects[0].statusDay) << "one shared instance";
}

TEST_F(SecondaryCataloguesTest, MissingOrBrokenAssetServesEmptyAndSaysWhich) {
  Write("ThemeData", R"({"themes":[{"nameId":7}]})");
  Write("GiftPackData", "[");
  // The capture must start before the first Instance() calls, because loading, and so the logging,
  // happens inside them. The avatar file is deliberately never written, which gives the "no asset"
  // case beside the "cannot read" one.
  engine::LogCapture log;
  EXPECT_TRUE(GiftPackData::Instance().packGifts.empty());
  EXPECT_TRUE(log.Contains("GiftPackData: cannot read " + (dir_ / "data/GiftPackData.json").string()));
  EXPECT_TRUE(AvatarData::Instance().avatars.empty());
  EXPECT_TRUE(log.Contains("AvatarData: no asset "));
  // One bad field costs that field, not the theme nor the catalogue.
  ASSERT_EQ(ThemeData::Instance().themes.size(), 1u);
  EXPECT_EQ(ThemeData::Instance().themes[0].nameId, "");
  EXPECT_TRUE(log.Contains("ThemeData: " + (dir_ / "data/ThemeData.json").string() + ".themes[0].nameId: "))
      << testing::PrintToString(log.Texts());
}

// The prefix also matches the live key, so a result of one key means nothing was set aside.
// Callers that read index 1 rely on the live key being listed first.
std::vector<std::string> RoomCopies(const engine::Prefs& prefs) { return prefs.KeysStartingWith("HomeItemData"); }

// A pet with its doll left unset and angles outside one turn. The fractions are exact in binary,
// so the tests can compare vectors with plain equality.
HomeItemSerializedData PlacedPet() {
  HomeItemSerializedData item;
  item.position = {1.5f, -2, 0};
  item.rotation = {0, -90, 720.5f};
  item.scale = {0.5f, 0.5f, 1};
  item._type = ItemType::Pet;
  ItemData pet;
  pet.type = ItemType::Pet;
  pet.id = 1;
  pet.code = "Pet_00001";
  item._itemData = pet;
  item.LayerIndex = 3;
  return item;
}

TEST(HomeItemDataTest, SaveNormalizesRotationAndReadsBackWhole) {
  Kova::NumberCulture::SetDecimalSeparator('.');
  auto prefs = engine::Prefs::InMemory();
  HomeItemData room(*prefs);
  EXPECT_TRUE(room.items.empty());
  HomeItemSerializedData doll;
  doll._dollData = DollData{};
  doll._dollData->uid = "u-1";
  ASSERT_TRUE(room.Save({PlacedPet(), doll}));

  const std::string stored = prefs->GetString("HomeItemData");
  // Each angle is brought into one turn before storing: -90 + 360 = 270, and 720.5 - 2 * 360 =
  // 0.5. The parts are joined with '='.
  EXPECT_NE(stored.find(R"("rotation":"0=270=0.5")"), std::string::npos) << stored;
  // An absent doll or item is written as an empty record, and reads back as absent.
  EXPECT_EQ(stored.find("null"), std::string::npos) << stored;
  EXPECT_NE(stored.find(R"("_dollData":{"wings":)"), std::string::npos) << stored;

  HomeItemData reread(*prefs);
  ASSERT_EQ(reread.items.size(), 2u);
  EXPECT_EQ(reread.items[0].rotation, (engine::Vector3{0, 270, 0.5f}));
  EXPECT_EQ(reread.items[0].position, (engine::Vector3{1.5f, -2, 0}));
  EXPECT_EQ(reread.items[0]._itemData->code, "Pet_00001");
  EXPECT_FALSE(reread.items[0]._dollData);
  EXPECT_EQ(reread.items[1]._dollData->uid, "u-1");
  EXPECT_EQ(reread.items[0].LayerIndex, 3);
}

TEST(HomeItemDataTest, BrokenTransformIsStoredReadablySoTheRoomSurvives) {
  auto prefs = engine::Prefs::InMemory();
  HomeItemSerializedData broken = PlacedPet();
  // Only the broken component is replaced, with 0 in a position and 1 in a scale: (NaN, -2, 0)
  // becomes (0, -2, 0), and (0.5, infinity, 1) becomes (0.5, 1, 1). Each broken vector is logged
  // once.
  broken.position.x = NAN;
  broken.scale.y = INFINITY;
  engine::LogCapture log;
  ASSERT_TRUE(HomeItemData(*prefs).Save({broken, PlacedPet()}));
  EXPECT_EQ(log.Count("HomeItemData: a placed item had a broken position"), 1);
  EXPECT_EQ(log.Count("HomeItemData: a placed item had a broken scale"), 1);
  EXPECT_EQ(log.Count("broken rotation"), 0);
  HomeItemData reread(*prefs);
  ASSERT_EQ(reread.items.size(), 2u);
  EXPECT_EQ(reread.items[0].position, (engine::Vector3{0, -2, 0}));
  EXPECT_EQ(reread.items[0].scale, (engine::Vector3{0.5f, 1, 1}));
  EXPECT_EQ(RoomCopies(*prefs).size(), 1u) << "nothing kept aside";
}

TEST(HomeItemDataTest, StoredRoomKeepsWhatItCanRead) {
  struct Case {
    const char* stored;
    size_t items;         // placed items that load
    // Just the start of the key is compared, as the part after "corrupt-" is not fixed here.
    const char* asideAs;  // the copy kept aside, or nothing
  };
  const Case cases[] = {
      {R"([{"position":"1=2","_type":"Pet"}])", 1, nullptr},            // a bad vector defaults that field
      {R"([{"_type":"Dragon","LayerIndex":2}])", 1, nullptr},           // so does an unknown type
      {R"([{"_dollData":null,"_itemData":null,"_type":"Pet"}])", 1, nullptr},
      {R"([5,{"_type":"Pet"},"x"])", 1, "HomeItemData[0].corrupt-"},   // each unreadable item on its own
      {"{}", 0, "HomeItemData.corrupt-"},                               // not a list at all
      {"[[[", 0, "HomeItemData.corrupt-"},                              // not JSON
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    auto prefs = engine::Prefs::InMemory();
    prefs->SetString("HomeItemData", c.stored);
    engine::LogCapture log;
    HomeItemData room(*prefs);
    EXPECT_EQ(room.items.size(), c.items);
    const auto copies = RoomCopies(*prefs);
    if (!c.asideAs) {
      EXPECT_EQ(copies, std::vector<std::string>{"HomeItemData"});
      continue;
    }
    // At least two, not exactly two: in [5,{"_type":"Pet"},"x"] both 5 and "x" are unreadable and
    // each gets its own copy.
    ASSERT_GE(copies.size(), 2u);
    EXPECT_EQ(copies[1].rfind(c.asideAs, 0), 0u) << copies[1];
    EXPECT_TRUE(log.Contains("HomeItemData - cannot read HomeItemData"));
    const std::string kept = prefs->GetString(copies[1]);
    // Saving an empty room overwrites the live key, which must leave the copy untouched.
    room.Save({});
    EXPECT_EQ(prefs->GetString(copies[1]), kept) << "a later save does not lose it";
  }
}

TEST(HomeItemDataTest, ASecondUnreadableRoomDoesNotReplaceTheCopyOfTheFirst) {
  auto prefs = engine::Prefs::InMemory();
  // Constructing the room is what sets the bad text aside. The second text is loaded twice, so
  // three loads must leave two copies, listed in the order they were made.
  for (const char* stored : {"[[[ first", "[[[ second", "[[[ second"}) {
    prefs->SetString("HomeItemData", stored);
    HomeItemData room(*prefs);
  }
  std::vector<std::string> kept;
  for (const auto& key : RoomCopies(*prefs))
    if (key != "HomeItemData") kept.push_back(prefs->GetString(key));
  EXPECT_EQ(kept, (std::vector<std::string>{"[[[ first", "[[[ second"})) << "one copy per distinct text";
}

}  // namespace
