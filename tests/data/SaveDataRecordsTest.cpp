// The stored shapes of the saved-data records: key names and order, colours as "#RRGGBBAA",
// dates as ISO 8601, and the lenient reading that defaults one damaged field and keeps the rest.
#include <gtest/gtest.h>

#include <set>

#include "data/DollData.h"
#include "data/DollShowItemData.h"
#include "data/Guid.h"
#include "data/LocalDateTime.h"
#include "data/UserInfo.h"
#include "framework/JsonFields.h"
#include "framework/JsonUtils.h"
#include "platform/core/Log.h"

namespace {

using Kova::Json;

TEST(SaveDataRecordsTest, NewUserInfoHasTheStoredShapeAndDefaults) {
  const std::string expected =
      R"({"currency":0.0,"numberOfRandomRemaining":3.0,"background":{"code":"","color":"#FFFFFFFF"},)"
      R"("dateLogin":"0001-01-01T00:00:00","dayLogin":0,"idAvatar":"avatar_01","nameUser":"Your Name","heart":0,)"
      R"("log":{"count_character_created":0,"count_choose_mode_dress":0,"count_choose_mode_idol":0,)"
      R"("count_user_play_dress_build":0,"count_user_play_idol_build":0,"count_finish_dress_mode":0,)"
      R"("count_finish_idol_mode":0,"count_daily_reward":0,"count_online_reward":0,"count_random":0,)"
      R"("count_ean_random_by_ad":0,"count_rewarded_ad_viewed":0,"user_sound_on":false,)"
      R"("user_first_select_doll":false,"count_bonus_reward":0,"count_collect_gift_pack":0,)"
      R"("count_choose_item_dress":0,"count_choose_item_idol":0,"count_choose_category_dress":0,)"
      R"("count_choose_category_idol":0},)"
      R"("checkpoint":{"home_ui":1,"choose_dress_up":2,"dress_one_item_dress":3,"choose_category_dress":4,)"
      R"("dress_tow_item_dress":5,"user_save_firts_doll":6,"select_doll":7,"choose_create_new_doll":8,)"
      R"("user_save_dress_up":9,"click_camera":1,"screen_shot_photograph":2,"bach_screen_shot_photograph":3,)"
      R"("choose_idol_mode":20,"first_play_idol":21,"click_start_popup_recomment":22,"dress_one_item_idol":23,)"
      R"("choose_category_idol":24,"dress_tow_item_idol":25,"finish_show_idol":26}})";
  // Compares the text, so the order of the keys counts as well as their values. The odd spellings
  // are part of the stored form, and correcting one would orphan that value in existing saves.
  EXPECT_EQ(Json(UserInfo{}).dump(), expected);
  UserInfo read;
  // Starts from a value other than the default, so the comparison passes only if reading really
  // writes the stored 0 over it.
  read.heart = 5;
  from_json(Json::parse(expected), read);
  EXPECT_EQ(read, UserInfo{});
}

TEST(SaveDataRecordsTest, DollSlotsInOrderThenUidAndIsNew) {
  DollData doll;
  // Colours are stored as one byte per channel. An alpha of 128/255 becomes 80 in hex and returns
  // as the same float, whereas 0.5 would come back slightly changed and fail the exact comparison
  // below.
  doll.pants = {"Pants_00002", {1, 0, 0, 128 / 255.0f}};  // a colour the stored form holds exactly
  doll.uid = "u";
  doll.isNew = true;
  Json json = doll;
  std::vector<std::string> keys;
  for (const auto& [key, value] : json.items()) keys.push_back(key);
  // The keys must come out in this order, not alphabetically, with the 21 slots first and the two
  // plain fields last.
  EXPECT_EQ(keys, (std::vector<std::string>{"wings", "hat", "hairBeside", "hairFront", "eyebrow", "eyes", "nose",
                                            "mouth", "earring", "stickers", "glasses", "body", "tShirt", "necklace",
                                            "jacket", "pants", "shortSkirt", "longSkirt", "socks", "shoes", "bag",
                                            "uid", "isNew"}));
  EXPECT_EQ(json["pants"].dump(), R"({"code":"Pants_00002","color":"#FF000080"})");
  EXPECT_EQ(json["wings"].dump(), R"({"code":"","color":"#FFFFFFFF"})");
  EXPECT_EQ(json.get<DollData>(), doll);

  DollShowItemData show{"", 42, "School", doll};
  EXPECT_EQ(Json(show).get<DollShowItemData>(), show);
}

TEST(SaveDataRecordsTest, EveryDressTypeReachesTheSlotOfTheSameName) {
  DollData doll;
  std::set<const DollItemData*> slots;
  // The position in the name table is also the enum value, which is why the cast works.
  for (size_t i = 0; i < kDressItemTypeNames.size(); ++i) {
    auto type = static_cast<DressItemType>(i);
    DollItemData* slot = doll.Slot(type);
    ASSERT_NE(slot, nullptr);
    slots.insert(slot);
    std::string key(kDressItemTypeNames[i]);
    // Type names start with a capital and slot keys do not: TShirt becomes tShirt.
    key[0] = static_cast<char>(std::tolower(key[0]));
    // The begin and end come from separate calls, so Slots() has to return the same container each
    // time.
    auto named = std::find_if(DollData::Slots().begin(), DollData::Slots().end(),
                              [&](const auto& s) { return s.key == key; });
    ASSERT_NE(named, DollData::Slots().end()) << key;
    // Two routes to a slot, by type and by member pointer, must end at the same address inside
    // this doll.
    EXPECT_EQ(slot, &(doll.*(named->member))) << key;
  }
  // The set holds addresses, so 21 entries prove that no two types share a slot.
  EXPECT_EQ(slots.size(), 21u);
  // Valid values run from 0 to 20. One past the end and a negative value both give null instead of
  // reading outside the table.
  EXPECT_EQ(doll.Slot(static_cast<DressItemType>(21)), nullptr);
  EXPECT_EQ(doll.Slot(static_cast<DressItemType>(-1)), nullptr);
}

TEST(SaveDataRecordsTest, ANullOrAValueOfTheWrongKindDefaultsThatFieldOnly) {
  struct Case {
    const char* field;  // JSON placed beside "heart":9 and "nameUser":"Mia"
    const char* path;   // named by the warning; nothing for a null, which is silent
  };
  // The numbers fail for different reasons: 1e20 is far too large, 2.5 is not whole, and
  // 4294967296 is 2 to the power 32, which would wrap to 0 in 32 bits. The date February 30 has
  // the right form but does not exist.
  const Case cases[] = {
      {R"("dayLogin":1e20)", "info.dayLogin"},          {R"("dayLogin":2.5)", "info.dayLogin"},
      {R"("idAvatar":3)", "info.idAvatar"},             {R"("dateLogin":"yesterday")", "info.dateLogin"},
      {R"("dateLogin":"2026-02-30T00:00:00")", "info.dateLogin"},
      {R"("background":{"code":7})", "info.background.code"},
      {R"("background":[])", "info.background"},       {R"("log":{"user_sound_on":1})", "info.log.user_sound_on"},
      {R"("checkpoint":{"home_ui":4294967296})", "info.checkpoint.home_ui"},
      {R"("background":{"color":12})", "info.background.color"},
      {R"("background":{"code":null})", nullptr},     {R"("idAvatar":null)", nullptr},
      {R"("checkpoint":null)", nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.field);
    // The damaged field sits between two good ones, so reading heart and nameUser correctly shows
    // that the fault neither stops the reading nor disturbs what follows.
    const Json json = Json::parse(std::string(R"({"heart":9,)") + c.field + R"(,"nameUser":"Mia"})");
    engine::LogCapture log;
    UserInfo info;
    // Tells an absent field from a damaged one: an absent field keeps the value it had, while a
    // null or a value of the wrong kind puts the default avatar_01 in its place.
    info.idAvatar = "changed";
    Kova::JsonReadContext read("Test", "info");
    // Returns false in all of these cases, the silent nulls included, so the result alone does not
    // mean that a warning was logged.
    EXPECT_FALSE(read.Read(json, info));
    EXPECT_EQ(info.heart, 9);
    EXPECT_EQ(info.nameUser, "Mia");
    EXPECT_EQ(info.dayLogin, 0);
    EXPECT_EQ(info.background, DollItemData{});
    EXPECT_EQ(info.checkpoint, CheckPoint{});
    EXPECT_EQ(info.idAvatar, std::string(c.field).find("idAvatar") == std::string::npos ? "changed" : "avatar_01");
    if (c.path) {
      EXPECT_TRUE(log.Contains(std::string("Test: ") + c.path + ": ")) << testing::PrintToString(log.Texts());
    } else {
      EXPECT_TRUE(log.Texts().empty()) << testing::PrintToString(log.Texts());
    }
  }
}

TEST(SaveDataRecordsTest, WhatIsReadWritesBackTheSame) {
  // Mixes one good slot with a null, a flag of the wrong kind and an unknown key.
  const Json stored = Json::parse(R"({"wings":{"code":"Wings_00001","color":"#FF0000FF"},"hat":null,
      "uid":"a","isNew":"no","extra":1})");
  DollData doll = stored.get<DollData>();
  const Json written = doll;
  // Compares with the first written form, not the original text, because the damaged fields have
  // become defaults by then. From that point on, another round changes nothing.
  EXPECT_EQ(Json(written.get<DollData>()), written);
  EXPECT_EQ(written["wings"]["color"], "#FF0000FF");
  EXPECT_EQ(written["hat"], Json(DollItemData{}));
  EXPECT_EQ(written["isNew"], false);
}

TEST(SaveDataRecordsTest, IsoDatesReadInTheirCommonFormsAndRejectOthers) {
  struct Case {
    const char* text;
    std::optional<LocalDateTime> value;
  };
  // Fractions of a second are dropped, and an offset is accepted but not applied: 10:00 with
  // +07:00 stays 10:00. Rejected are dates without a time, hour 24, an offset without its colon, a
  // dot with no digits after it, and February 29 in 2023, which is no leap year.
  const Case cases[] = {
      {"0001-01-01T00:00:00", LocalDateTime{}},
      {"2026-12-22T00:00:00", LocalDateTime{2026, 12, 22, 0, 0, 0}},
      {"2024-02-29T23:59:59.1234567", LocalDateTime{2024, 2, 29, 23, 59, 59}},
      {"2026-12-22T10:00:00+07:00", LocalDateTime{2026, 12, 22, 10, 0, 0}},
      {"2026-12-22T10:00:00Z", LocalDateTime{2026, 12, 22, 10, 0, 0}},
      {"2023-02-29T00:00:00", std::nullopt},
      {"2026-12-22", std::nullopt},
      {"2026-12-22T24:00:00", std::nullopt},
      {"2026-12-22T10:00:00+0700", std::nullopt},
      {"2026-12-22T10:00:00.", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(LocalDateTime::ParseIso(c.text), c.value);
    if (c.value) {
      // Writing need not repeat the original text, since fractions and offsets are gone, but
      // reading it again must give the same value.
      EXPECT_EQ(LocalDateTime::ParseIso(c.value->ToIso()), c.value);
    }
  }
}

TEST(SaveDataRecordsTest, FirstSessionMarksAreMonthFirst) {
  // Day 3 and month 12 differ, so swapping them would show. Single digits are padded to two.
  EXPECT_EQ((LocalDateTime{2026, 12, 3, 9, 5, 7}.ToInvariantGeneral()), "12/03/2026 09:05:07");
}

TEST(SaveDataRecordsTest, DayArithmeticCountsCalendarDays) {
  const LocalDateTime a{2024, 2, 28, 0, 0, 0};
  const LocalDateTime b{2024, 3, 1, 0, 0, 0};
  // The days from February 28 are the 29th and then March 1, so the difference is 2. In a year
  // without a leap day it would be 1.
  EXPECT_EQ((b.TotalSeconds() - a.TotalSeconds()) / 86400, 2) << "2024 is a leap year";
  EXPECT_EQ(LocalDateTime{}.TotalSeconds(), 0);
  // The count starts at 0 on 0001-01-01. Up to 1970 there are 1969 years of 365 days plus 477 leap
  // days, which makes 719162.
  EXPECT_EQ((LocalDateTime{1970, 1, 1}.TotalSeconds()) / 86400, 719162);
  EXPECT_EQ((LocalDateTime{2026, 12, 22, 13, 5, 9}.Date()), (LocalDateTime{2026, 12, 22}));
}

TEST(SaveDataRecordsTest, GuidsAreFreshAndInTheStandardTextForm) {
  std::set<std::string> seen;
  // A thousand values in a set: any repeat would leave it smaller than the loop count.
  for (int i = 0; i < 1000; ++i) {
    std::string guid = NewGuid();
    ASSERT_TRUE(IsGuidText(guid)) << guid;
    // Index 14 follows eight digits, a hyphen, four digits and another hyphen. It is the version
    // digit, and 4 marks a random GUID.
    EXPECT_EQ(guid[14], '4');
    seen.insert(guid);
  }
  EXPECT_EQ(seen.size(), 1000u);
  // The check is strict about form: capital letters are refused here and missing hyphens on the
  // next line, although both are common ways to write a GUID.
  EXPECT_FALSE(IsGuidText("6F9619FF-8B86-D011-B42D-00C04FC964FF"));
  EXPECT_FALSE(IsGuidText("6f9619ff8b86d011b42d00c04fc964ff"));
}

}  // namespace
