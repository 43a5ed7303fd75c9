// The game's own analytics event names, each constant holding its own name. Sent by the
// screens through GAManager::LogEvent.
#pragma once

#include <string_view>

// Fixes the spelling of the game's event names as compile-time views of string literals, so using
// one allocates nothing and the text lives as long as the program. A constant can be passed
// straight to GAManager::LogEvent; a mistyped constant fails to compile, whereas a mistyped
// literal would be sent as a different event. Changing a value starts a new event name, so counts
// from before and after the change no longer meet under one name.
struct GAEvent {
  static constexpr std::string_view choose_dress_mode = "choose_dress_mode";
  static constexpr std::string_view choose_idol_mode = "choose_idol_mode";
  static constexpr std::string_view play_dress_mode = "play_dress_mode";
  // UISelectTheme::SelectTheme sends this text as a literal, so a change here has to be made there
  // too.
  static constexpr std::string_view play_idol_mode = "play_idol_mode";
  static constexpr std::string_view finish_dress_mode = "finish_dress_mode";
  static constexpr std::string_view finish_idol_mode = "finish_idol_mode";
  static constexpr std::string_view dress_random = "dress_random";
  static constexpr std::string_view dress_earn_random_by_ad = "dress_earn_random_by_ad";
  static constexpr std::string_view unlock_category = "unlock_category";
  static constexpr std::string_view unlock_item = "unlock_item";
  static constexpr std::string_view daily_reward_open = "daily_reward_open";
  static constexpr std::string_view daily_reward_claim_free = "daily_reward_claim_free";
  static constexpr std::string_view daily_reward_claim_ad = "daily_reward_claim_ad";
  static constexpr std::string_view online_reward_open = "online_reward_open";
  static constexpr std::string_view online_reward_claim_free = "online_reward_claim_free";
  static constexpr std::string_view online_reward_claim_ad = "online_reward_claim_ad";
  static constexpr std::string_view online_reward_tryit = "online_reward_tryit";
  static constexpr std::string_view collect_gift_pack = "collect_gift_pack";
  static constexpr std::string_view collect_bonus_reward_show = "collect_bonus_reward_show";
  static constexpr std::string_view share_open = "share_open";
  static constexpr std::string_view share_save = "share_save";
  static constexpr std::string_view share_social = "share_social";
};
