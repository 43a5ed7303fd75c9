// JSON forms and look-ups of the secondary catalogues.
#include "data/AvatarData.h"
#include "data/DailyInitData.h"
#include "data/Emoji.h"
#include "data/GiftPackData.h"
#include "data/OnlineRewardData.h"
#include "data/RewardDb.h"
#include "data/ThemeData.h"
#include "framework/AssetReferenceJsonConverter.h"
#include "framework/EnumNames.h"

using Kova::Json;
using Kova::JsonUtils;

// ---- themes

void to_json(Json& json, const Theme& t) {
  json = Json{{"nameId", t.nameId}, {"bgIcon", t.bgIcon},         {"bgShow", t.bgShow},
              {"backGround", t.backGround}, {"descriptions", t.descriptions}, {"idCode", t.idCode}};
}

void from_json(const Json& json, Theme& t) {
  JsonUtils::RequireObject(json, "Theme");
  JsonUtils::ReadField(json, "nameId", t.nameId);
  JsonUtils::ReadField(json, "bgIcon", t.bgIcon);
  JsonUtils::ReadField(json, "bgShow", t.bgShow);
  JsonUtils::ReadField(json, "backGround", t.backGround);
  JsonUtils::ReadField(json, "descriptions", t.descriptions);
  JsonUtils::ReadField(json, "idCode", t.idCode);
}

void to_json(Json& json, const Emoji& e) { json = Json{{"id", e.id}, {"sprite", e.sprite}}; }

void from_json(const Json& json, Emoji& e) {
  JsonUtils::RequireObject(json, "Emoji");
  JsonUtils::ReadField(json, "id", e.id);
  JsonUtils::ReadField(json, "sprite", e.sprite);
}

void to_json(Json& json, const ThemeData& d) {
  json = Json{{"themes", d.themes}, {"CommentShows", d.CommentShows}, {"nameComments", d.nameComments},
              {"emojis", d.emojis}};
}

void from_json(const Json& json, ThemeData& d) {
  JsonUtils::RequireObject(json, "ThemeData");
  JsonUtils::ReadField(json, "themes", d.themes);
  JsonUtils::ReadField(json, "CommentShows", d.CommentShows);
  JsonUtils::ReadField(json, "nameComments", d.nameComments);
  JsonUtils::ReadField(json, "emojis", d.emojis);
}

const Theme* ThemeData::GetThemeById(std::string_view nameId) const {
  for (const auto& theme : themes) {
    if (theme.nameId == nameId) return &theme;
  }
  return nullptr;
}

const Kova::AssetReference* ThemeData::GetBackGroundThemeById(std::string_view id) const {
  const Theme* theme = GetThemeById(id);
  return theme ? &theme->backGround : nullptr;
}

// ---- avatars

void to_json(Json& json, const AvatarUser& a) { json = Json{{"id", a.id}, {"avatar", a.avatar}}; }

void from_json(const Json& json, AvatarUser& a) {
  JsonUtils::RequireObject(json, "AvatarUser");
  JsonUtils::ReadField(json, "id", a.id);
  JsonUtils::ReadField(json, "avatar", a.avatar);
}

void to_json(Json& json, const AvatarData& d) { json = Json{{"avatars", d.avatars}}; }

void from_json(const Json& json, AvatarData& d) {
  JsonUtils::RequireObject(json, "AvatarData");
  JsonUtils::ReadField(json, "avatars", d.avatars);
}

const Kova::AssetReference* AvatarData::GetAvatarUserById(std::string_view id) const {
  for (const auto& avatar : avatars) {
    if (avatar.id == id) return &avatar.avatar;
  }
  return nullptr;
}

// ---- daily calendar

namespace {
constexpr std::array<std::string_view, 2> kItemDailyTypeNames = {"Dress", "Item"};
}

void to_json(Json& json, ItemDailyType type) { json = Kova::EnumName(kItemDailyTypeNames, type); }
void from_json(const Json& json, ItemDailyType& type) {
  Kova::EnumFromJson(kItemDailyTypeNames, json, type, "ItemDailyType");
}

void to_json(Json& json, const ItemDailyReward& r) { json = Json{{"itemDailyType", r.itemDailyType}, {"code", r.code}}; }

void from_json(const Json& json, ItemDailyReward& r) {
  JsonUtils::RequireObject(json, "ItemDailyReward");
  JsonUtils::ReadField(json, "itemDailyType", r.itemDailyType);
  JsonUtils::ReadField(json, "code", r.code);
}

void to_json(Json& json, const DayDailyObject& d) {
  json = Json{{"itemDailyRewards", d.itemDailyRewards}, {"statusDay", d.statusDay}, {"checkClaimAds", d.checkClaimAds}};
}

void from_json(const Json& json, DayDailyObject& d) {
  JsonUtils::RequireObject(json, "DayDailyObject");
  JsonUtils::ReadField(json, "itemDailyRewards", d.itemDailyRewards);
  JsonUtils::ReadField(json, "statusDay", d.statusDay);
  JsonUtils::ReadField(json, "checkClaimAds", d.checkClaimAds);
}

void to_json(Json& json, const DailyInitData& d) { json = Json{{"dayDailyObjects", d.dayDailyObjects}}; }

void from_json(const Json& json, DailyInitData& d) {
  JsonUtils::RequireObject(json, "DailyInitData");
  JsonUtils::ReadField(json, "dayDailyObjects", d.dayDailyObjects);
}

DayDailyObject* DailyInitData::GetDay(int index) {
  if (index < 0 || static_cast<size_t>(index) >= dayDailyObjects.size()) return nullptr;
  return &dayDailyObjects[static_cast<size_t>(index)];
}

// ---- online rewards

void to_json(Json& json, const ItemOnlineReward& r) { json = Json{{"itemCode", r.itemCode}, {"status", r.status}}; }

void from_json(const Json& json, ItemOnlineReward& r) {
  JsonUtils::RequireObject(json, "ItemOnlineReward");
  JsonUtils::ReadField(json, "itemCode", r.itemCode);
  JsonUtils::ReadField(json, "status", r.status);
}

void to_json(Json& json, const RewardOnlineGroup& g) {
  json = Json{{"_idOnlineGroup", g._idOnlineGroup}, {"state", g.state}, {"sprite", g.sprite},
              {"itemOnlineRewards", g.itemOnlineRewards}};
}

void from_json(const Json& json, RewardOnlineGroup& g) {
  JsonUtils::RequireObject(json, "RewardOnlineGroup");
  JsonUtils::ReadField(json, "_idOnlineGroup", g._idOnlineGroup);
  JsonUtils::ReadField(json, "state", g.state);
  JsonUtils::ReadField(json, "sprite", g.sprite);
  JsonUtils::ReadField(json, "itemOnlineRewards", g.itemOnlineRewards);
}

void to_json(Json& json, const OnlineRewardData& d) {
  json = Json{{"rewardOneTime", d.rewardOneTime}, {"timeReward", d.timeReward},
              {"rewardOnlineGroups", d.rewardOnlineGroups}};
}

void from_json(const Json& json, OnlineRewardData& d) {
  JsonUtils::RequireObject(json, "OnlineRewardData");
  JsonUtils::ReadField(json, "rewardOneTime", d.rewardOneTime);
  JsonUtils::ReadField(json, "timeReward", d.timeReward);
  JsonUtils::ReadField(json, "rewardOnlineGroups", d.rewardOnlineGroups);
}

RewardOnlineGroup* OnlineRewardData::GetRewardOnlineById(std::int32_t id) {
  for (auto& group : rewardOnlineGroups) {
    if (group._idOnlineGroup == id) return &group;
  }
  return nullptr;
}

RewardOnlineGroup* OnlineRewardData::GetRewardOnlineByState(bool state) {
  for (auto& group : rewardOnlineGroups) {
    if (group.state == state) return &group;
  }
  return nullptr;
}

std::vector<ItemOnlineReward>* OnlineRewardData::GetListItemByRewardPopupId(std::int32_t id) {
  RewardOnlineGroup* group = GetRewardOnlineById(id);
  return group ? &group->itemOnlineRewards : nullptr;
}

// ---- gift packs

void to_json(Json& json, const PackGift& p) {
  json = Json{{"packId", p.packId},   {"heart", p.heart},     {"heartColect", p.heartColect},
              {"packImg", p.packImg}, {"packPng", p.packPng}, {"codeItem", p.codeItem}};
}

void from_json(const Json& json, PackGift& p) {
  JsonUtils::RequireObject(json, "PackGift");
  JsonUtils::ReadField(json, "packId", p.packId);
  JsonUtils::ReadField(json, "heart", p.heart);
  JsonUtils::ReadField(json, "heartColect", p.heartColect);
  JsonUtils::ReadField(json, "packImg", p.packImg);
  JsonUtils::ReadField(json, "packPng", p.packPng);
  JsonUtils::ReadField(json, "codeItem", p.codeItem);
}

void to_json(Json& json, const GiftPackData& d) { json = Json{{"packGifts", d.packGifts}}; }

void from_json(const Json& json, GiftPackData& d) {
  JsonUtils::RequireObject(json, "GiftPackData");
  JsonUtils::ReadField(json, "packGifts", d.packGifts);
}

const PackGift* GiftPackData::GetPackGiftById(std::string_view packId) const {
  for (const auto& pack : packGifts) {
    if (pack.packId == packId) return &pack;
  }
  return nullptr;
}

// ---- reward table

void to_json(Json& json, const OnlineRewardStep& s) { json = Json{{"items", s.items}, {"onlineDuration", s.onlineDuration}}; }

void from_json(const Json& json, OnlineRewardStep& s) {
  JsonUtils::RequireObject(json, "OnlineRewardStep");
  JsonUtils::ReadField(json, "items", s.items);
  JsonUtils::ReadField(json, "onlineDuration", s.onlineDuration);
}

void to_json(Json& json, const OnlineReward& r) { json = Json{{"id", r.id}, {"bg", r.bg}, {"steps", r.steps}}; }

void from_json(const Json& json, OnlineReward& r) {
  JsonUtils::RequireObject(json, "OnlineReward");
  JsonUtils::ReadField(json, "id", r.id);
  JsonUtils::ReadField(json, "bg", r.bg);
  JsonUtils::ReadField(json, "steps", r.steps);
}

void to_json(Json& json, const RewardDb& d) { json = Json{{"ratingReward", d.ratingReward}, {"onlineRewards", d.onlineRewards}}; }

void from_json(const Json& json, RewardDb& d) {
  JsonUtils::RequireObject(json, "RewardDb");
  JsonUtils::ReadField(json, "ratingReward", d.ratingReward);
  JsonUtils::ReadField(json, "onlineRewards", d.onlineRewards);
}
