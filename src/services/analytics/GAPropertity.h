// The game's analytics user property names (and the "item_name" parameter of its events).
// Each constant holds its own name, except the two gift-pack and bonus counters, which are
// sent under the names of their events.
#pragma once

#include <string_view>

struct GAPropertity {
  static constexpr std::string_view count_open_dress = "count_open_dress";
  static constexpr std::string_view count_open_show = "count_open_show";
  static constexpr std::string_view count_user_play_dress_build = "count_user_play_dress_build";
  static constexpr std::string_view count_user_play_idol_build = "count_user_play_idol_build";
  static constexpr std::string_view count_character_created = "count_character_created";
  static constexpr std::string_view count_finish_dress_up = "count_finish_dress_up";
  static constexpr std::string_view count_finish_dress_idol = "count_finish_dress_idol";
  static constexpr std::string_view count_random = "count_random";
  static constexpr std::string_view count_ean_random_by_ad = "count_ean_random_by_ad";
  static constexpr std::string_view count_rewarded_ad_viewed = "count_rewarded_ad_viewed";
  static constexpr std::string_view count_daily_reward = "count_daily_reward";
  static constexpr std::string_view count_online_reward = "count_online_reward";
  static constexpr std::string_view count_collect_gift_pack = "collect_gift_pack";
  static constexpr std::string_view count_collect_bonus_reward_show = "collect_bonus_reward_show";
  static constexpr std::string_view user_sound_on = "user_sound_on";
  static constexpr std::string_view item_name = "item_name";
};
