// A stored key that cannot be read (bad JSON, too deep, invalid UTF-8, wrong type, number
// out of range, unknown name) costs the player nothing: its text is kept aside in the store
// and the data folder, the error names the key, the key gets its default and every other
// key loads normally.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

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

TEST_F(UserSaveDataRecoveryTest, AnUnreadableKeyIsKeptAsideAndLoadsItsDefault) {
  struct Case {
    std::string_view key;
    std::string text;
  };
  const Case cases[] = {
      {UserSaveData::dollsKey, "[{\"uid\":\"a\""},                              // cut short
      {UserSaveData::dollsKey, "{\"uid\":\"a\"}"},                              // not a list
      {UserSaveData::dollsKey, Deep(200000)},                                   // deep enough to crash a recursion
      {UserSaveData::dollsKey, "[{\"pants\":{\"code\":\"Pants_\xff\"}}]"},      // invalid UTF-8
      {UserSaveData::dollsKey, "[{\"pants\":{\"color\":16777215}}]"},           // colour of the wrong type
      {UserSaveData::dollsKey, "[{\"body\":{\"code\":\"\\ud800\"}}]"},          // lone surrogate
      {UserSaveData::userInfoKey, "{\"dayLogin\":1e20}"},                       // too big for the field
      {UserSaveData::userInfoKey, "{\"dateLogin\":\"12/22/2026\"}"},            // not ISO 8601
      {UserSaveData::userInfoKey, "[]"},                                        // not an object
      {UserSaveData::userInfoKey, ""},                                          // empty text
      {UserSaveData::dailyRewardKey, "[1, 2.5]"},                               // not whole numbers
      {UserSaveData::onlineRewardKey, "[4294967296]"},                          // beyond 32 bits
      {UserSaveData::unlockedDressCategoryKey, "[\"Hat\",\"Cape\"]"},           // unknown name
      {UserSaveData::unlockedItemKey, "[1]"},                                   // number for a code
      {UserSaveData::dollShowItemDataKey, "[{\"heart\":\"many\"}]"},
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
    EXPECT_EQ(loaded->unreadableKeys(), std::vector<std::string>{std::string(c.key)});

    // The damaged key has its default...
    if (c.key == UserSaveData::dollsKey) {
      EXPECT_TRUE(loaded->dolls.empty());
    }
    if (c.key == UserSaveData::userInfoKey) {
      EXPECT_EQ(loaded->userInfo, UserInfo{});
    }
    if (c.key == UserSaveData::dailyRewardKey) {
      EXPECT_TRUE(loaded->dailyReward.empty());
    }
    if (c.key == UserSaveData::unlockedDressCategoryKey) {
      EXPECT_TRUE(loaded->unlockedDressCategory.empty());
    }
    // ...and the others their stored values.
    EXPECT_EQ(loaded->unlockedItemCategory, std::vector<ItemType>{ItemType::Pet});
    EXPECT_EQ(loaded->unlockerGiftPack, std::vector<std::string>{"pack"});
    if (c.key != UserSaveData::dollsKey) {
      EXPECT_EQ(loaded->dolls.size(), 1u);
    }
    if (c.key != UserSaveData::userInfoKey) {
      EXPECT_EQ(loaded->userInfo.heart, 9);
    }

    // The text is kept, in the store and in the data folder, and the error names the key.
    auto aside = AsideKeysOf(c.key);
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(prefs().GetString(aside[0]), c.text);
    std::ifstream file(dir / (aside[0] + ".txt"), std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(file), {}), c.text);
    auto errors = log.Lines();
    EXPECT_EQ(std::count_if(errors.begin(), errors.end(),
                            [&](const auto& l) {
                              return l.level == engine::LogLevel::Error &&
                                     l.text.find("cannot read " + std::string(c.key) + ":") != std::string::npos;
                            }),
              1);

    // The copy survives the next save, which replaces the damaged key with readable data.
    ASSERT_TRUE(loaded->SaveUserData());
    OpenStore();
    EXPECT_EQ(prefs().GetString(aside[0]), c.text);
    auto again = MakeSave();
    again->LoadUserData();
    EXPECT_TRUE(again->unreadableKeys().empty());
  }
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
