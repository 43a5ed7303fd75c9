// JSON forms (one field table per record, read leniently) and look-ups of the secondary
// catalogues.
#include <tuple>

#include "data/AvatarData.h"
#include "data/DailyInitData.h"
#include "data/Emoji.h"
#include "data/GiftPackData.h"
#include "data/OnlineRewardData.h"
#include "data/RewardDb.h"
#include "data/ThemeData.h"
#include "framework/AssetReferenceJsonConverter.h"
#include "framework/EnumNames.h"
#include "framework/JsonFields.h"

using Kova::Field;
using Kova::Json;

// ---- themes

const auto kThemeFields = std::tuple{
    Field("nameId", &Theme::nameId),
    Field("bgIcon", &Theme::bgIcon),
    Field("bgShow", &Theme::bgShow),
    Field("backGround", &Theme::backGround),
    Field("descriptions", &Theme::descriptions),
    Field("idCode", &Theme::idCode),
};

// Writing and reading walk the same field table, so a key renamed there changes in both directions
// at once. A new member needs its own entry in the table, or it is neither written nor read.
void to_json(Json& json, const Theme& record) { Kova::WriteFields(json, record, kThemeFields); }

void from_json(const Json& json, Theme& record) { Kova::ReadFields(json, record, kThemeFields, "Theme"); }

// A const at namespace scope is private to its source file, so the tables that stand outside an
// unnamed namespace cannot clash with equally named ones elsewhere.
const auto kEmojiFields = std::tuple{
    Field("id", &Emoji::id),
    Field("sprite", &Emoji::sprite),
};

void to_json(Json& json, const Emoji& record) { Kova::WriteFields(json, record, kEmojiFields); }

void from_json(const Json& json, Emoji& record) { Kova::ReadFields(json, record, kEmojiFields, "Emoji"); }

// belowScore is an exclusive upper bound: a score equal to it falls through to a later tier (see
// CommentsFor).
const auto kCommentTierFields = std::tuple{
    Field("belowScore", &CommentTier::belowScore),
    Field("comments", &CommentTier::comments),
};

void to_json(Json& json, const CommentTier& record) { Kova::WriteFields(json, record, kCommentTierFields); }

void from_json(const Json& json, CommentTier& record) {
  Kova::ReadFields(json, record, kCommentTierFields, "CommentTier");
}

// CommentShows is the list for scores that no tier covers, so it needs content even when
// commentTiers is filled.
const auto kThemeDataFields = std::tuple{
    Field("themes", &ThemeData::themes),
    Field("commentTiers", &ThemeData::commentTiers),
    Field("CommentShows", &ThemeData::CommentShows),
    Field("nameComments", &ThemeData::nameComments),
    Field("emojis", &ThemeData::emojis),
};

void to_json(Json& json, const ThemeData& record) { Kova::WriteFields(json, record, kThemeDataFields); }

void from_json(const Json& json, ThemeData& record) { Kova::ReadFields(json, record, kThemeDataFields, "ThemeData"); }

// The first tier whose bound lies above the score wins, so tiers have to be listed by rising
// belowScore. With bounds 20 and 50, a score of 19 takes the first tier, 20 takes the second, and
// 50 or more takes CommentShows. Were 50 listed first, the tier of 20 would never be reached. The
// result refers into this object and must not outlive it.
const std::vector<std::string>& ThemeData::CommentsFor(std::int32_t score) const {
  for (const auto& tier : commentTiers)
    if (score < tier.belowScore) return tier.comments;
  return CommentShows;
}

// The id is compared exactly, case included, and the first match wins, so a later theme with a
// repeated nameId cannot be reached here. The pointer leads into themes and is valid only while
// that list is left as it is.
const Theme* ThemeData::GetThemeById(std::string_view nameId) const {
  for (const auto& theme : themes) {
    if (theme.nameId == nameId) return &theme;
  }
  return nullptr;
}

// Null means that no theme has this id. A theme whose background was left unset still gives a
// non-null pointer, so the caller has to check the reference itself as well.
const Kova::AssetReference* ThemeData::GetBackGroundThemeById(std::string_view id) const {
  const Theme* theme = GetThemeById(id);
  return theme ? &theme->backGround : nullptr;
}

// ---- avatars

const auto kAvatarUserFields = std::tuple{
    Field("id", &AvatarUser::id),
    Field("avatar", &AvatarUser::avatar),
};

void to_json(Json& json, const AvatarUser& record) { Kova::WriteFields(json, record, kAvatarUserFields); }

void from_json(const Json& json, AvatarUser& record) {
  Kova::ReadFields(json, record, kAvatarUserFields, "AvatarUser");
}

const auto kAvatarDataFields = std::tuple{
    Field("avatars", &AvatarData::avatars),
};

void to_json(Json& json, const AvatarData& record) { Kova::WriteFields(json, record, kAvatarDataFields); }

void from_json(const Json& json, AvatarData& record) {
  Kova::ReadFields(json, record, kAvatarDataFields, "AvatarData");
}

// Hands out the picture reference and not the whole record; an unknown id gives null, with no
// default avatar put in its place.
const Kova::AssetReference* AvatarData::GetAvatarUserById(std::string_view id) const {
  for (const auto& avatar : avatars) {
    if (avatar.id == id) return &avatar.avatar;
  }
  return nullptr;
}

// ---- daily calendar

namespace {
// Writer and reader share these names, so they are the text a calendar file holds for each kind.
// Renaming one here means changing the files that use it.
constexpr std::array<std::string_view, 2> kItemDailyTypeNames = {"Dress", "Item"};
}

void to_json(Json& json, ItemDailyType type) { json = Kova::EnumName(kItemDailyTypeNames, type); }
void from_json(const Json& json, ItemDailyType& type) {
  Kova::EnumFromJson(kItemDailyTypeNames, json, type, "ItemDailyType");
}

const auto kItemDailyRewardFields = std::tuple{
    Field("itemDailyType", &ItemDailyReward::itemDailyType),
    Field("code", &ItemDailyReward::code),
};

void to_json(Json& json, const ItemDailyReward& record) { Kova::WriteFields(json, record, kItemDailyRewardFields); }

void from_json(const Json& json, ItemDailyReward& record) {
  Kova::ReadFields(json, record, kItemDailyRewardFields, "ItemDailyReward");
}

// The two status members are in the table along with the rewards, so they travel with the day
// whenever the calendar is read or written as JSON.
const auto kDayDailyObjectFields = std::tuple{
    Field("itemDailyRewards", &DayDailyObject::itemDailyRewards),
    Field("statusDay", &DayDailyObject::statusDay),
    Field("checkClaimAds", &DayDailyObject::checkClaimAds),
};

void to_json(Json& json, const DayDailyObject& record) { Kova::WriteFields(json, record, kDayDailyObjectFields); }

void from_json(const Json& json, DayDailyObject& record) {
  Kova::ReadFields(json, record, kDayDailyObjectFields, "DayDailyObject");
}

const auto kDailyInitDataFields = std::tuple{
    Field("dayDailyObjects", &DailyInitData::dayDailyObjects),
};

void to_json(Json& json, const DailyInitData& record) { Kova::WriteFields(json, record, kDailyInitDataFields); }

void from_json(const Json& json, DailyInitData& record) {
  Kova::ReadFields(json, record, kDailyInitDataFields, "DailyInitData");
}

// The index counts from zero: with seven days, 0 to 6 give a day, while -1 and 7 give null. The
// pointer is not const, so a change made through it stays in this calendar object.
DayDailyObject* DailyInitData::GetDay(int index) {
  if (index < 0 || static_cast<size_t>(index) >= dayDailyObjects.size()) return nullptr;
  return &dayDailyObjects[static_cast<size_t>(index)];
}

// ---- online rewards

const auto kItemOnlineRewardFields = std::tuple{
    Field("itemCode", &ItemOnlineReward::itemCode),
    Field("status", &ItemOnlineReward::status),
};

void to_json(Json& json, const ItemOnlineReward& record) { Kova::WriteFields(json, record, kItemOnlineRewardFields); }

void from_json(const Json& json, ItemOnlineReward& record) {
  Kova::ReadFields(json, record, kItemOnlineRewardFields, "ItemOnlineReward");
}

// The state flag is part of the table, as status is for the items, so a value in the asset can set
// it at loading, before the run-time flags are rebuilt.
const auto kRewardOnlineGroupFields = std::tuple{
    Field("_idOnlineGroup", &RewardOnlineGroup::_idOnlineGroup),
    Field("state", &RewardOnlineGroup::state),
    Field("sprite", &RewardOnlineGroup::sprite),
    Field("itemOnlineRewards", &RewardOnlineGroup::itemOnlineRewards),
};

void to_json(Json& json, const RewardOnlineGroup& record) { Kova::WriteFields(json, record, kRewardOnlineGroupFields); }

void from_json(const Json& json, RewardOnlineGroup& record) {
  Kova::ReadFields(json, record, kRewardOnlineGroupFields, "RewardOnlineGroup");
}

// dressDb has no entry here: it points at the live catalogue through its member initialiser, and
// reading or writing the JSON leaves it alone.
const auto kOnlineRewardDataFields = std::tuple{
    Field("rewardOneTime", &OnlineRewardData::rewardOneTime),
    Field("timeReward", &OnlineRewardData::timeReward),
    Field("rewardOnlineGroups", &OnlineRewardData::rewardOnlineGroups),
};

void to_json(Json& json, const OnlineRewardData& record) { Kova::WriteFields(json, record, kOnlineRewardDataFields); }

void from_json(const Json& json, OnlineRewardData& record) {
  Kova::ReadFields(json, record, kOnlineRewardDataFields, "OnlineRewardData");
}

// The group is returned for changing in place. A state set through this pointer is what
// GetRewardOnlineByState sees on its next call.
RewardOnlineGroup* OnlineRewardData::GetRewardOnlineById(std::int32_t id) {
  for (auto& group : rewardOnlineGroups) {
    if (group._idOnlineGroup == id) return &group;
  }
  return nullptr;
}

// List order decides which group comes up. With states true, true, false, asking for false gives
// the third group and asking for true gives the first. Once every group is collected, asking for
// false gives null, as an empty list does for either value.
RewardOnlineGroup* OnlineRewardData::GetRewardOnlineByState(bool state) {
  for (auto& group : rewardOnlineGroups) {
    if (group.state == state) return &group;
  }
  return nullptr;
}

// Null stands for an unknown group, while a known group without items gives a pointer to an empty
// list, so callers can tell the two apart. The list is the group's own, and status flags set in it
// persist there.
std::vector<ItemOnlineReward>* OnlineRewardData::GetListItemByRewardPopupId(std::int32_t id) {
  RewardOnlineGroup* group = GetRewardOnlineById(id);
  return group ? &group->itemOnlineRewards : nullptr;
}

// ---- gift packs

const auto kPackGiftFields = std::tuple{
    Field("packId", &PackGift::packId),
    Field("heart", &PackGift::heart),
    Field("heartColect", &PackGift::heartColect),
    Field("packImg", &PackGift::packImg),
    Field("packPng", &PackGift::packPng),
    Field("codeItem", &PackGift::codeItem),
};

void to_json(Json& json, const PackGift& record) { Kova::WriteFields(json, record, kPackGiftFields); }

void from_json(const Json& json, PackGift& record) { Kova::ReadFields(json, record, kPackGiftFields, "PackGift"); }

// The asset is an object with the packs under one key, not a bare array; each pack in it goes
// through the PackGift pair above.
const auto kGiftPackDataFields = std::tuple{
    Field("packGifts", &GiftPackData::packGifts),
};

void to_json(Json& json, const GiftPackData& record) { Kova::WriteFields(json, record, kGiftPackDataFields); }

void from_json(const Json& json, GiftPackData& record) {
  Kova::ReadFields(json, record, kGiftPackDataFields, "GiftPackData");
}

// Where two packs share an id, the earlier one is returned. The pointer leads into the loaded
// asset, so it must not be kept across GiftPackData::Unload, which destroys the packs.
const PackGift* GiftPackData::GetPackGiftById(std::string_view packId) const {
  for (const auto& pack : packGifts) {
    if (pack.packId == packId) return &pack;
  }
  return nullptr;
}

// ---- reward table

const auto kOnlineRewardStepFields = std::tuple{
    Field("items", &OnlineRewardStep::items),
    Field("onlineDuration", &OnlineRewardStep::onlineDuration),
};

void to_json(Json& json, const OnlineRewardStep& record) { Kova::WriteFields(json, record, kOnlineRewardStepFields); }

void from_json(const Json& json, OnlineRewardStep& record) {
  Kova::ReadFields(json, record, kOnlineRewardStepFields, "OnlineRewardStep");
}

// The nested steps use the OnlineRewardStep conversions above, so a change to that record's keys
// also changes the form of every reward that holds steps.
const auto kOnlineRewardFields = std::tuple{
    Field("id", &OnlineReward::id),
    Field("bg", &OnlineReward::bg),
    Field("steps", &OnlineReward::steps),
};

void to_json(Json& json, const OnlineReward& record) { Kova::WriteFields(json, record, kOnlineRewardFields); }

void from_json(const Json& json, OnlineReward& record) {
  Kova::ReadFields(json, record, kOnlineRewardFields, "OnlineReward");
}

// RewardDb is a plain record and not a LoadedDataAsset: it has no asset name and no shared
// instance, so whoever wants it must supply the JSON and own the result.
const auto kRewardDbFields = std::tuple{
    Field("ratingReward", &RewardDb::ratingReward),
    Field("onlineRewards", &RewardDb::onlineRewards),
};

void to_json(Json& json, const RewardDb& record) { Kova::WriteFields(json, record, kRewardDbFields); }

void from_json(const Json& json, RewardDb& record) { Kova::ReadFields(json, record, kRewardDbFields, "RewardDb"); }
