// The daily-login calendar (asset "DailyData"): one record per reward day with its items.
// Read and flagged by the daily screen and its home button; loaded on first use. The day
// flags are set while the game runs and rebuilt from the save data, never stored.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/DressDb.h"
#include "data/ItemDb.h"
#include "data/LoadedDataAsset.h"

/// Which catalogue a daily reward's code is in.
enum class ItemDailyType { Dress = 0, Item = 1 };

struct ItemDailyReward {
  ItemDailyType itemDailyType = ItemDailyType::Dress;
  std::string code;
};

struct DayDailyObject {
  std::vector<ItemDailyReward> itemDailyRewards;
  /// The day is unlocked (set at run time).
  bool statusDay = false;
  /// The day is claimed by watching a rewarded ad.
  bool checkClaimAds = false;
};

class DailyInitData : public LoadedDataAsset<DailyInitData> {
 public:
  static constexpr std::string_view kAssetName = "DailyData";

  const DressDb* dressDb = &DressDb::Asset();
  const ItemDb* itemDb = &ItemDb::Asset();
  /// Day 0 first.
  std::vector<DayDailyObject> dayDailyObjects;

  /// The day at that index, or null when the calendar has no such day.
  DayDailyObject* GetDay(int index);
};

void to_json(Kova::Json& json, ItemDailyType type);
void from_json(const Kova::Json& json, ItemDailyType& type);
void to_json(Kova::Json& json, const ItemDailyReward& reward);
void from_json(const Kova::Json& json, ItemDailyReward& reward);
void to_json(Kova::Json& json, const DayDailyObject& day);
void from_json(const Kova::Json& json, DayDailyObject& day);
void to_json(Kova::Json& json, const DailyInitData& data);
void from_json(const Kova::Json& json, DailyInitData& data);
