// The reward table made with the catalogues: rating rewards and timed online reward steps.
// Kept so the content keeps its shape; no screen reads it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/JsonSafety.h"

struct OnlineRewardStep {
  std::vector<std::string> items;  // codes
  float onlineDuration = 0;        // seconds
};

struct OnlineReward {
  std::int32_t id = 0;
  std::string bg;
  std::vector<OnlineRewardStep> steps;
};

struct RewardDb {
  std::vector<std::string> ratingReward;
  std::vector<OnlineReward> onlineRewards;
};

void to_json(Kova::Json& json, const OnlineRewardStep& step);
void from_json(const Kova::Json& json, OnlineRewardStep& step);
void to_json(Kova::Json& json, const OnlineReward& reward);
void from_json(const Kova::Json& json, OnlineReward& reward);
void to_json(Kova::Json& json, const RewardDb& db);
void from_json(const Kova::Json& json, RewardDb& db);
