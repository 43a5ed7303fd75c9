// Damaged stored data costs the player only what is damaged: a bad field defaults that field,
// an unreadable list element is kept aside on its own and the rest load, and only a text
// that is not JSON (or not of the key's kind at all) is kept aside whole and loads the key's
// default. Every copy is kept in the store and the data folder, once per distinct text.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "SaveDataFixture.h"

namespace {

using namespace save_data_test;
using Kova::Json;

struct UserSaveDataRecoveryTest : SaveDataFixture {
  // Good values under every key, so a damaged one can be told apart from the rest.
  void StoreGoodValues() {
    UserSaveData good(gameState, dressDb, categoryDb);
    good.userInfo.heart = 9;
    good.dolls = {SavedDoll("a")};
    good.unlockedItemCategory = {ItemType::Pet};
    good.unlockedItem = {"Pet_00001"};
    good.unlockedDressCategory = {DressItemType::Hat};
    good.unlockedDress = {"Hat_00001"};
    good.dailyReward = {0};
    good.onlineReward = {1};
    good.onlineAvailable = {2};
    good.dollShowItemData = {{"", 5, "School", SavedDoll("a")}};
    good.unlockerGiftPack = {"pack"};
    good.filePathPicture = {"/Screenshot-x.png"};
    ASSERT_TRUE(good.SaveUserData());
  }

  // 30 saved dolls, one of them damaged by `damage` (a field written over its JSON).
  static std::string ThirtyDollsOneDamaged(const std::string& damage) {
    Json dolls = Json::array();
    for (int i = 0; i < 30; ++i) dolls.push_back(Json(SavedDoll("d" + std::to_string(i))));
    Json patch = Json::parse("{" + damage + "}");
    for (auto& [k, v] : patch.items()) dolls[17][k] = v;
    return dolls.dump();
  }

  std::vector<std::string> AsideKeysOf(std::string_view key) {
    std::vector<std::string> found;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
      std::string name = entry.path().filename().string();
      if (name.rfind(std::string(key) + ".corrupt-", 0) == 0) found.push_back(name.substr(0, name.size() - 4));
    }
    return found;
  }
};

std::string Deep(int levels) { return std::string(static_cast<size_t>(levels), '[') + std::string(static_cast<size_t>(levels), ']'); }

TEST_F(UserSaveDataRecoveryTest, StoredTextsLoadWhatCanBeReadAndKeepTheRestAside) {
  struct Case {
    std::string_view key;
    std::string text;
    std::function<void(const UserSaveData&)> survivors;
    const char* asideAs;  // the copy kept aside (whole key or one element), or nothing
  };
  const Case cases[] = {
      // One bad value inside one of 30 dolls costs that value only.
      {UserSaveData::dollsKey, ThirtyDollsOneDamaged(R"("pants":{"code":null})"),
       [](const UserSaveData& s) {
         ASSERT_EQ(s.dolls.size(), 30u);
         EXPECT_EQ(s.dolls[17].pants.code, "");
         EXPECT_EQ(s.dolls[17].body.code, "Body_00001");
       },
       nullptr},
      {UserSaveData::dollsKey, ThirtyDollsOneDamaged(R"("hat":null)"),
       [](const UserSaveData& s) { EXPECT_EQ(s.dolls.size(), 30u); }, nullptr},
      {UserSaveData::dollsKey, ThirtyDollsOneDamaged(R"("isNew":"no")"),
       [](const UserSaveData& s) {
         ASSERT_EQ(s.dolls.size(), 30u);
         EXPECT_FALSE(s.dolls[17].isNew);
       },
       nullptr},
      {UserSaveData::dollsKey, ThirtyDollsOneDamaged(R"("pants":{"color":16777215})"),
       [](const UserSaveData& s) {
         ASSERT_EQ(s.dolls.size(), 30u);
         EXPECT_EQ(s.dolls[17].pants.color, engine::Color::White());
         EXPECT_EQ(s.dolls[17].uid, "d17");
       },
       nullptr},
      {UserSaveData::dollShowItemDataKey, R"([{"id":null,"heart":4},{"heart":"many","theme":"Beach"}])",
       [](const UserSaveData& s) {
         ASSERT_EQ(s.dollShowItemData.size(), 2u);
         EXPECT_EQ(s.dollShowItemData[0].heart, 4);
         EXPECT_EQ(s.dollShowItemData[1].theme, "Beach");
       },
       nullptr},
      {UserSaveData::userInfoKey, R"({"background":{"code":null},"heart":12,"nameUser":"Mia"})",
       [](const UserSaveData& s) {
         EXPECT_EQ(s.userInfo.heart, 12);
         EXPECT_EQ(s.userInfo.nameUser, "Mia");
       },
       nullptr},
      {UserSaveData::userInfoKey, R"({"dayLogin":1e20,"dateLogin":"12/22/2026","heart":12})",
       [](const UserSaveData& s) {
         EXPECT_EQ(s.userInfo.heart, 12);
         EXPECT_EQ(s.userInfo.dayLogin, 0);
       },
       nullptr},
      // A list keeps its readable elements; each other one is kept aside on its own.
      {UserSaveData::unlockedDressCategoryKey, R"(["Wings", 19])",
       [](const UserSaveData& s) { EXPECT_EQ(s.unlockedDressCategory, std::vector{DressItemType::Wings}); },
       "UserData.unlockedDressCategory[1].corrupt-"},
      {UserSaveData::unlockedDressCategoryKey, R"(["Hat","Cape"])",
       [](const UserSaveData& s) { EXPECT_EQ(s.unlockedDressCategory, std::vector{DressItemType::Hat}); },
       "UserData.unlockedDressCategory[1].corrupt-"},
      {UserSaveData::dailyRewardKey, "[1, 2.5]",
       [](const UserSaveData& s) { EXPECT_EQ(s.dailyReward, std::vector<std::int32_t>{1}); },
       "UserData.dailyReward[1].corrupt-"},
      {UserSaveData::onlineRewardKey, "[4294967296]",
       [](const UserSaveData& s) { EXPECT_TRUE(s.onlineReward.empty()); }, "UserData.onlineReward[0].corrupt-"},
      {UserSaveData::unlockedItemKey, R"([null, "Pet_00002"])",
       [](const UserSaveData& s) { EXPECT_EQ(s.unlockedItem, std::vector<std::string>{"Pet_00002"}); },
       "UserData.unlockedItem[0].corrupt-"},
      {UserSaveData::dollsKey, R"([7, {"uid":"b"}])",
       [](const UserSaveData& s) {
         ASSERT_EQ(s.dolls.size(), 1u);
         EXPECT_EQ(s.dolls[0].uid, "b");
       },
       "UserData.dolls[0].corrupt-"},
      // A value that is not of the key's kind at all, or not JSON, is kept aside whole.
      {UserSaveData::dollsKey, R"({"uid":"a"})", [](const UserSaveData& s) { EXPECT_TRUE(s.dolls.empty()); },
       "UserData.dolls.corrupt-"},
      {UserSaveData::userInfoKey, "[]", [](const UserSaveData& s) { EXPECT_EQ(s.userInfo, UserInfo{}); },
       "UserData.userInfoKey.corrupt-"},
      {UserSaveData::dollsKey, R"([{"uid":"a")", [](const UserSaveData& s) { EXPECT_TRUE(s.dolls.empty()); },
       "UserData.dolls.corrupt-"},
      {UserSaveData::dollsKey, Deep(200000), [](const UserSaveData& s) { EXPECT_TRUE(s.dolls.empty()); },
       "UserData.dolls.corrupt-"},
      {UserSaveData::dollsKey, "[{\"pants\":{\"code\":\"Pants_\xff\"}}]",
       [](const UserSaveData& s) { EXPECT_TRUE(s.dolls.empty()); }, "UserData.dolls.corrupt-"},
      {UserSaveData::userInfoKey, "", [](const UserSaveData& s) { EXPECT_EQ(s.userInfo, UserInfo{}); },
       "UserData.userInfoKey.corrupt-"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " = " + c.text.substr(0, 60));
    engine::Prefs::SetMain(engine::Prefs::InMemory());
    std::filesystem::remove_all(dir.path());
    std::filesystem::create_directories(dir.path());
    OpenStore();
    StoreGoodValues();
    prefs().SetString(c.key, c.text);
    ASSERT_TRUE(prefs().Save());

    OpenStore();
    engine::LogCapture log;
    auto loaded = MakeSave();
    loaded->LoadUserData();
    c.survivors(*loaded);
    // The other keys load their stored values.
    EXPECT_EQ(loaded->unlockedItemCategory, std::vector<ItemType>{ItemType::Pet});
    EXPECT_EQ(loaded->unlockerGiftPack, std::vector<std::string>{"pack"});
    if (c.key != UserSaveData::dollsKey) {
      EXPECT_EQ(loaded->dolls.size(), 1u);
    }
    if (c.key != UserSaveData::userInfoKey) {
      EXPECT_EQ(loaded->userInfo.heart, 9);
    }
    std::vector<std::string> aside;
    for (const auto& k : prefs().KeysStartingWith(std::string(c.key))) {
      const char next = k.size() > c.key.size() ? k[c.key.size()] : '.';
      if (next == '.' || next == '[') aside.push_back(k);
    }
    if (!c.asideAs) {
      EXPECT_TRUE(loaded->unreadableKeys().empty());
      EXPECT_EQ(aside.size(), 1u) << "nothing kept aside";
      continue;
    }
    EXPECT_EQ(loaded->unreadableKeys(), std::vector<std::string>{std::string(c.key)});

    // The text is kept, in the store and in the data folder, and the error names the key.
    ASSERT_EQ(aside.size(), 2u);
    const std::string& copy = aside[0] == c.key ? aside[1] : aside[0];
    EXPECT_EQ(copy.rfind(c.asideAs, 0), 0u) << copy;
    const std::string kept = prefs().GetString(copy);
    if (std::string_view(c.asideAs).find('[') == std::string_view::npos) {
      EXPECT_EQ(kept, c.text);
    }
    std::ifstream file(dir / (copy + ".txt"), std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(file), {}), kept);
    const std::string named = copy.substr(0, copy.find(".corrupt-"));
    EXPECT_EQ(log.Count("UserSaveData - cannot read " + named + ":"), 1) << testing::PrintToString(log.Texts());

    // The copy survives the next save, which replaces the damaged key with what was read.
    ASSERT_TRUE(loaded->SaveUserData());
    OpenStore();
    EXPECT_EQ(prefs().GetString(copy), kept);
    auto again = MakeSave();
    again->LoadUserData();
    EXPECT_TRUE(again->unreadableKeys().empty());
  }
}

TEST_F(UserSaveDataRecoveryTest, TheSameUnreadableTextIsKeptAsideOnce) {
  const std::string big = "[" + std::string(100000, 'x');
  for (int start = 0; start < 5; ++start) {
    OpenStore();
    prefs().SetString(UserSaveData::dollsKey, big);
    ASSERT_TRUE(prefs().Save());
    MakeSave()->LoadUserData();  // no save in between: the key stays unreadable
  }
  EXPECT_EQ(AsideKeysOf(UserSaveData::dollsKey).size(), 1u);
  EXPECT_EQ(prefs().KeysStartingWith("UserData.dolls.corrupt-").size(), 1u);
}

TEST_F(UserSaveDataRecoveryTest, TwoDamagedCopiesOfOneKeyInTheSameSecondAreBothKept) {
  for (int i = 0; i < 2; ++i) {
    prefs().SetString(UserSaveData::dollsKey, "broken " + std::to_string(i));
    save->LoadUserData();
    EXPECT_EQ(save->unreadableKeys().size(), 1u);
  }
  auto aside = AsideKeysOf(UserSaveData::dollsKey);
  ASSERT_EQ(aside.size(), 2u);
  std::set<std::string> texts;
  for (const auto& key : aside) texts.insert(prefs().GetString(key));
  EXPECT_EQ(texts, (std::set<std::string>{"broken 0", "broken 1"}));
}

}  // namespace
