// The online-reward groups (asset "OnlineRewardData"): items handed out for time spent in
// the game. Read and flagged by the online reward screen; loaded on first use. The `state`
// and `status` flags are set at run time and rebuilt from the save data, never stored.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/DressDb.h"
#include "data/LoadedDataAsset.h"
#include "framework/AssetReference.h"

struct ItemOnlineReward {
  std::string itemCode;  // a dress code
  bool status = false;   // handed out
};

struct RewardOnlineGroup {
  std::int32_t _idOnlineGroup = 0;
  bool state = false;  // collected
  Kova::AssetReference sprite;
  std::vector<ItemOnlineReward> itemOnlineRewards;
};

class OnlineRewardData : public LoadedDataAsset<OnlineRewardData> {
 public:
  static constexpr std::string_view kAssetName = "OnlineRewardData";

  const DressDb* dressDb = &DressDb::Asset();
  /// How many of a group's items one collection hands out.
  std::int32_t rewardOneTime = 1;
  /// Seconds of play counted down before a reward.
  float timeReward = 0;
  std::vector<RewardOnlineGroup> rewardOnlineGroups;

  /// The first group with that id, or null.
  RewardOnlineGroup* GetRewardOnlineById(std::int32_t id);
  /// The first group whose `state` equals `state`, or null.
  RewardOnlineGroup* GetRewardOnlineByState(bool state);
  /// The items of the group with that id, or null when there is no such group.
  std::vector<ItemOnlineReward>* GetListItemByRewardPopupId(std::int32_t id);
};

void to_json(Kova::Json& json, const ItemOnlineReward& reward);
void from_json(const Kova::Json& json, ItemOnlineReward& reward);
void to_json(Kova::Json& json, const RewardOnlineGroup& group);
void from_json(const Kova::Json& json, RewardOnlineGroup& group);
void to_json(Kova::Json& json, const OnlineRewardData& data);
void from_json(const Kova::Json& json, OnlineRewardData& data);
