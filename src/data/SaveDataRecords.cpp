// JSON forms of the saved-data records. Every record is an object whose keys are its field
// names in declaration order; reading follows the populate rule (an absent key keeps the
// field's default) and throws on a value of the wrong shape, so the stored key that holds
// it is treated as unreadable as a whole.
#include <array>
#include <utility>

#include "data/CheckPoint.h"
#include "data/DollData.h"
#include "data/DollShowItemData.h"
#include "data/UserInfo.h"
#include "data/UserLog.h"
#include "framework/ColorJsonConverter.h"
#include "framework/JsonUtils.h"

using Kova::Json;
using Kova::JsonUtils;

namespace {

template <class Record, size_t N>
using IntFields = std::array<std::pair<std::string_view, std::int32_t Record::*>, N>;

template <class Record, size_t N>
void WriteInts(Json& json, const Record& record, const IntFields<Record, N>& fields) {
  for (const auto& [key, member] : fields) json[std::string(key)] = record.*member;
}

template <class Record, size_t N>
void ReadInts(const Json& json, Record& record, const IntFields<Record, N>& fields) {
  for (const auto& [key, member] : fields) JsonUtils::ReadField(json, key, record.*member);
}

const IntFields<CheckPoint, 19> kCheckPointFields = {{
    {"home_ui", &CheckPoint::home_ui},
    {"choose_dress_up", &CheckPoint::choose_dress_up},
    {"dress_one_item_dress", &CheckPoint::dress_one_item_dress},
    {"choose_category_dress", &CheckPoint::choose_category_dress},
    {"dress_tow_item_dress", &CheckPoint::dress_tow_item_dress},
    {"user_save_firts_doll", &CheckPoint::user_save_firts_doll},
    {"select_doll", &CheckPoint::select_doll},
    {"choose_create_new_doll", &CheckPoint::choose_create_new_doll},
    {"user_save_dress_up", &CheckPoint::user_save_dress_up},
    {"click_camera", &CheckPoint::click_camera},
    {"screen_shot_photograph", &CheckPoint::screen_shot_photograph},
    {"bach_screen_shot_photograph", &CheckPoint::bach_screen_shot_photograph},
    {"choose_idol_mode", &CheckPoint::choose_idol_mode},
    {"first_play_idol", &CheckPoint::first_play_idol},
    {"click_start_popup_recomment", &CheckPoint::click_start_popup_recomment},
    {"dress_one_item_idol", &CheckPoint::dress_one_item_idol},
    {"choose_category_idol", &CheckPoint::choose_category_idol},
    {"dress_tow_item_idol", &CheckPoint::dress_tow_item_idol},
    {"finish_show_idol", &CheckPoint::finish_show_idol},
}};

// The counters before and after the two flags, which sit in the middle of the record.
const IntFields<UserLog, 12> kUserLogCountersBeforeFlags = {{
    {"count_character_created", &UserLog::count_character_created},
    {"count_choose_mode_dress", &UserLog::count_choose_mode_dress},
    {"count_choose_mode_idol", &UserLog::count_choose_mode_idol},
    {"count_user_play_dress_build", &UserLog::count_user_play_dress_build},
    {"count_user_play_idol_build", &UserLog::count_user_play_idol_build},
    {"count_finish_dress_mode", &UserLog::count_finish_dress_mode},
    {"count_finish_idol_mode", &UserLog::count_finish_idol_mode},
    {"count_daily_reward", &UserLog::count_daily_reward},
    {"count_online_reward", &UserLog::count_online_reward},
    {"count_random", &UserLog::count_random},
    {"count_ean_random_by_ad", &UserLog::count_ean_random_by_ad},
    {"count_rewarded_ad_viewed", &UserLog::count_rewarded_ad_viewed},
}};
const IntFields<UserLog, 6> kUserLogCountersAfterFlags = {{
    {"count_bonus_reward", &UserLog::count_bonus_reward},
    {"count_collect_gift_pack", &UserLog::count_collect_gift_pack},
    {"count_choose_item_dress", &UserLog::count_choose_item_dress},
    {"count_choose_item_idol", &UserLog::count_choose_item_idol},
    {"count_choose_category_dress", &UserLog::count_choose_category_dress},
    {"count_choose_category_idol", &UserLog::count_choose_category_idol},
}};

}  // namespace

void to_json(Json& json, const DollItemData& slot) {
  json = Json::object();
  auto& fields = json.get_ref<Json::object_t&>();
  fields.reserve(2);
  // Appended without the key look-up of operator[]: the keys are distinct by construction,
  // and a heavy player writes tens of thousands of slots per save.
  fields.emplace_back("code", slot.code);
  fields.emplace_back("color", Kova::ColorJsonConverter::Write(slot.color));
}

void from_json(const Json& json, DollItemData& slot) {
  JsonUtils::RequireObject(json, "doll slot");
  JsonUtils::ReadField(json, "code", slot.code);
  JsonUtils::ReadField(json, "color", slot.color);
}

void to_json(Json& json, const DollData& doll) {
  json = Json::object();
  auto& fields = json.get_ref<Json::object_t&>();
  fields.reserve(DollData::Slots().size() + 2);
  for (const auto& [key, member] : DollData::Slots()) fields.emplace_back(std::string(key), doll.*member);
  fields.emplace_back("uid", doll.uid);
  fields.emplace_back("isNew", doll.isNew);
}

void from_json(const Json& json, DollData& doll) {
  JsonUtils::RequireObject(json, "doll");
  for (const auto& [key, member] : DollData::Slots()) JsonUtils::ReadField(json, key, doll.*member);
  JsonUtils::ReadField(json, "uid", doll.uid);
  JsonUtils::ReadField(json, "isNew", doll.isNew);
}

void to_json(Json& json, const DollShowItemData& show) {
  json = Json::object();
  json["id"] = show.id;
  json["heart"] = show.heart;
  json["theme"] = show.theme;
  json["dollDataShow"] = show.dollDataShow;
}

void from_json(const Json& json, DollShowItemData& show) {
  JsonUtils::RequireObject(json, "show result");
  JsonUtils::ReadField(json, "id", show.id);
  JsonUtils::ReadField(json, "heart", show.heart);
  JsonUtils::ReadField(json, "theme", show.theme);
  JsonUtils::ReadField(json, "dollDataShow", show.dollDataShow);
}

void to_json(Json& json, const UserLog& log) {
  json = Json::object();
  WriteInts(json, log, kUserLogCountersBeforeFlags);
  json["user_sound_on"] = log.user_sound_on;
  json["user_first_select_doll"] = log.user_first_select_doll;
  WriteInts(json, log, kUserLogCountersAfterFlags);
}

void from_json(const Json& json, UserLog& log) {
  JsonUtils::RequireObject(json, "user log");
  ReadInts(json, log, kUserLogCountersBeforeFlags);
  JsonUtils::ReadField(json, "user_sound_on", log.user_sound_on);
  JsonUtils::ReadField(json, "user_first_select_doll", log.user_first_select_doll);
  ReadInts(json, log, kUserLogCountersAfterFlags);
}

void to_json(Json& json, const CheckPoint& checkpoint) {
  json = Json::object();
  WriteInts(json, checkpoint, kCheckPointFields);
}

void from_json(const Json& json, CheckPoint& checkpoint) {
  JsonUtils::RequireObject(json, "checkpoint");
  ReadInts(json, checkpoint, kCheckPointFields);
}

void to_json(Json& json, const UserInfo& info) {
  json = Json::object();
  json["currency"] = info.currency;
  json["numberOfRandomRemaining"] = info.numberOfRandomRemaining;
  json["background"] = info.background;
  json["dateLogin"] = info.dateLogin;
  json["dayLogin"] = info.dayLogin;
  json["idAvatar"] = info.idAvatar;
  json["nameUser"] = info.nameUser;
  json["heart"] = info.heart;
  json["log"] = info.log;
  json["checkpoint"] = info.checkpoint;
}

void from_json(const Json& json, UserInfo& info) {
  JsonUtils::RequireObject(json, "user info");
  JsonUtils::ReadField(json, "currency", info.currency);
  JsonUtils::ReadField(json, "numberOfRandomRemaining", info.numberOfRandomRemaining);
  JsonUtils::ReadField(json, "background", info.background);
  JsonUtils::ReadField(json, "dateLogin", info.dateLogin);
  JsonUtils::ReadField(json, "dayLogin", info.dayLogin);
  JsonUtils::ReadField(json, "idAvatar", info.idAvatar);
  JsonUtils::ReadField(json, "nameUser", info.nameUser);
  JsonUtils::ReadField(json, "heart", info.heart);
  JsonUtils::ReadField(json, "log", info.log);
  JsonUtils::ReadField(json, "checkpoint", info.checkpoint);
}
