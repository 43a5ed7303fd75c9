// The player's analytics counters, saved with the profile (UserInfo::log). Each screen that
// counts an action adds to its counter and reports the new value as a user property.
#pragma once

#include <cstdint>

#include "framework/JsonSafety.h"

struct UserLog {
  std::int32_t count_character_created = 0;
  std::int32_t count_choose_mode_dress = 0;
  std::int32_t count_choose_mode_idol = 0;
  std::int32_t count_user_play_dress_build = 0;
  std::int32_t count_user_play_idol_build = 0;
  std::int32_t count_finish_dress_mode = 0;
  std::int32_t count_finish_idol_mode = 0;
  std::int32_t count_daily_reward = 0;
  std::int32_t count_online_reward = 0;
  std::int32_t count_random = 0;
  std::int32_t count_ean_random_by_ad = 0;
  std::int32_t count_rewarded_ad_viewed = 0;
  /// Never set by the game.
  bool user_sound_on = false;
  /// Set the first time the player opens a saved doll.
  bool user_first_select_doll = false;
  std::int32_t count_bonus_reward = 0;
  std::int32_t count_collect_gift_pack = 0;
  /// 0, then 1 after the first item chosen in dress-up, then 2 after the second.
  std::int32_t count_choose_item_dress = 0;
  std::int32_t count_choose_item_idol = 0;
  std::int32_t count_choose_category_dress = 0;
  std::int32_t count_choose_category_idol = 0;

  friend bool operator==(const UserLog&, const UserLog&) = default;
};

void to_json(Kova::Json& json, const UserLog& log);
void from_json(const Kova::Json& json, UserLog& log);
