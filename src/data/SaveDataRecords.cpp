// JSON forms of the saved-data records: one field table per record, from which writing (an
// object whose keys are the field names in declaration order) and the lenient reading of
// framework/JsonFields.h are both derived.
#include <tuple>

#include "data/CheckPoint.h"
#include "data/DollData.h"
#include "data/DollShowItemData.h"
#include "data/UserInfo.h"
#include "data/UserLog.h"
#include "framework/ColorJsonConverter.h"
#include "framework/JsonFields.h"

using Kova::Field;
using Kova::Json;

namespace {

// The quoted text, not the C++ member name, is the key in the stored data. A member can be renamed
// freely, but a changed text no longer matches the saves players already have.
const auto kDollItemFields = std::tuple{Field("code", &DollItemData::code), Field("color", &DollItemData::color)};

// Unlike the other tables, this one is built on the first call instead of at namespace scope. It
// calls DollData::Slots() while being built, and waiting until first use keeps that call
// independent of the order in which source files initialise their statics. The returned reference
// stays valid because the tuple is a function-level static.
const auto& DollFields() {
  static const auto fields =
      std::tuple{DollData::Slots(), Field("uid", &DollData::uid), Field("isNew", &DollData::isNew)};
  return fields;
}

// The table is the single list for both directions: a member added to DollShowItemData without a
// line here is neither written nor read, and nothing at compile time points that out.
const auto kShowFields = std::tuple{Field("id", &DollShowItemData::id), Field("heart", &DollShowItemData::heart),
                                    Field("theme", &DollShowItemData::theme),
                                    Field("dollDataShow", &DollShowItemData::dollDataShow)};

// The spelling of each key, "count_ean_random_by_ad" included, is part of the save format and must
// stay as it is for existing logs to be read. A new counter needs its own line here besides the
// member in UserLog.
const auto kUserLogFields = std::tuple{
    Field("count_character_created", &UserLog::count_character_created),
    Field("count_choose_mode_dress", &UserLog::count_choose_mode_dress),
    Field("count_choose_mode_idol", &UserLog::count_choose_mode_idol),
    Field("count_user_play_dress_build", &UserLog::count_user_play_dress_build),
    Field("count_user_play_idol_build", &UserLog::count_user_play_idol_build),
    Field("count_finish_dress_mode", &UserLog::count_finish_dress_mode),
    Field("count_finish_idol_mode", &UserLog::count_finish_idol_mode),
    Field("count_daily_reward", &UserLog::count_daily_reward),
    Field("count_online_reward", &UserLog::count_online_reward),
    Field("count_random", &UserLog::count_random),
    Field("count_ean_random_by_ad", &UserLog::count_ean_random_by_ad),
    Field("count_rewarded_ad_viewed", &UserLog::count_rewarded_ad_viewed),
    Field("user_sound_on", &UserLog::user_sound_on),
    Field("user_first_select_doll", &UserLog::user_first_select_doll),
    Field("count_bonus_reward", &UserLog::count_bonus_reward),
    Field("count_collect_gift_pack", &UserLog::count_collect_gift_pack),
    Field("count_choose_item_dress", &UserLog::count_choose_item_dress),
    Field("count_choose_item_idol", &UserLog::count_choose_item_idol),
    Field("count_choose_category_dress", &UserLog::count_choose_category_dress),
    Field("count_choose_category_idol", &UserLog::count_choose_category_idol),
};

// Nothing ties the text to the member beside it. A line copied for a new checkpoint compiles even
// when just one half was changed, and the value would then travel under another checkpoint's key,
// so both halves need a look.
const auto kCheckPointFields = std::tuple{
    Field("home_ui", &CheckPoint::home_ui),
    Field("choose_dress_up", &CheckPoint::choose_dress_up),
    Field("dress_one_item_dress", &CheckPoint::dress_one_item_dress),
    Field("choose_category_dress", &CheckPoint::choose_category_dress),
    Field("dress_tow_item_dress", &CheckPoint::dress_tow_item_dress),
    Field("user_save_firts_doll", &CheckPoint::user_save_firts_doll),
    Field("select_doll", &CheckPoint::select_doll),
    Field("choose_create_new_doll", &CheckPoint::choose_create_new_doll),
    Field("user_save_dress_up", &CheckPoint::user_save_dress_up),
    Field("click_camera", &CheckPoint::click_camera),
    Field("screen_shot_photograph", &CheckPoint::screen_shot_photograph),
    Field("bach_screen_shot_photograph", &CheckPoint::bach_screen_shot_photograph),
    Field("choose_idol_mode", &CheckPoint::choose_idol_mode),
    Field("first_play_idol", &CheckPoint::first_play_idol),
    Field("click_start_popup_recomment", &CheckPoint::click_start_popup_recomment),
    Field("dress_one_item_idol", &CheckPoint::dress_one_item_idol),
    Field("choose_category_idol", &CheckPoint::choose_category_idol),
    Field("dress_tow_item_idol", &CheckPoint::dress_tow_item_idol),
    Field("finish_show_idol", &CheckPoint::finish_show_idol),
};

// A member that is itself a record is converted by the to_json and from_json pair of its own type,
// so this table gives the outer key and the nested keys come from that record's own table.
const auto kUserInfoFields = std::tuple{
    Field("currency", &UserInfo::currency),   Field("numberOfRandomRemaining", &UserInfo::numberOfRandomRemaining),
    Field("background", &UserInfo::background), Field("dateLogin", &UserInfo::dateLogin),
    Field("dayLogin", &UserInfo::dayLogin),   Field("idAvatar", &UserInfo::idAvatar),
    Field("nameUser", &UserInfo::nameUser),   Field("heart", &UserInfo::heart),
    Field("log", &UserInfo::log),             Field("checkpoint", &UserInfo::checkpoint),
};

}  // namespace

// The converters stand outside the unnamed namespace on purpose: the JSON library finds them by
// argument-dependent look-up on the record type, and other source files must be able to link to
// them.
void to_json(Json& json, const DollItemData& slot) { Kova::WriteFields(json, slot, kDollItemFields); }
// The last argument is a plain-words label for the record. The writing side takes no such label,
// so its wording can change without touching the stored form.
void from_json(const Json& json, DollItemData& slot) { Kova::ReadFields(json, slot, kDollItemFields, "doll slot"); }

void to_json(Json& json, const DollData& doll) { Kova::WriteFields(json, doll, DollFields()); }
// A placed doll in the home room is held as a DollData too, so a change to the doll keys affects
// the stored room as well as the stored dolls.
void from_json(const Json& json, DollData& doll) { Kova::ReadFields(json, doll, DollFields(), "doll"); }

void to_json(Json& json, const DollShowItemData& show) { Kova::WriteFields(json, show, kShowFields); }
void from_json(const Json& json, DollShowItemData& show) { Kova::ReadFields(json, show, kShowFields, "show result"); }

void to_json(Json& json, const UserLog& log) { Kova::WriteFields(json, log, kUserLogFields); }
void from_json(const Json& json, UserLog& log) { Kova::ReadFields(json, log, kUserLogFields, "user log"); }

void to_json(Json& json, const CheckPoint& checkpoint) { Kova::WriteFields(json, checkpoint, kCheckPointFields); }
void from_json(const Json& json, CheckPoint& checkpoint) {
  Kova::ReadFields(json, checkpoint, kCheckPointFields, "checkpoint");
}

void to_json(Json& json, const UserInfo& info) { Kova::WriteFields(json, info, kUserInfoFields); }
// Reading the user info brings in its nested records through their own converters, so a change to
// one of those tables changes what is stored under the user info too.
void from_json(const Json& json, UserInfo& info) { Kova::ReadFields(json, info, kUserInfoFields, "user info"); }
