// The checkpoint numbers to report to analytics when the player first reaches each
// milestone, saved with the profile (UserInfo::checkpoint). `user_save_dress_up` and
// `finish_show_idol` grow by one after each report, so the next milestone sends the next number.
#pragma once

#include <cstdint>

#include "framework/JsonSafety.h"

struct CheckPoint {
  std::int32_t home_ui = 1;
  std::int32_t choose_dress_up = 2;
  std::int32_t dress_one_item_dress = 3;
  std::int32_t choose_category_dress = 4;
  std::int32_t dress_tow_item_dress = 5;
  std::int32_t user_save_firts_doll = 6;
  std::int32_t select_doll = 7;
  std::int32_t choose_create_new_doll = 8;
  std::int32_t user_save_dress_up = 9;
  /// The next three are reported on path 1.
  std::int32_t click_camera = 1;
  std::int32_t screen_shot_photograph = 2;
  std::int32_t bach_screen_shot_photograph = 3;
  std::int32_t choose_idol_mode = 20;
  std::int32_t first_play_idol = 21;
  std::int32_t click_start_popup_recomment = 22;
  std::int32_t dress_one_item_idol = 23;
  std::int32_t choose_category_idol = 24;
  std::int32_t dress_tow_item_idol = 25;
  std::int32_t finish_show_idol = 26;

  friend bool operator==(const CheckPoint&, const CheckPoint&) = default;
};

void to_json(Kova::Json& json, const CheckPoint& checkpoint);
void from_json(const Kova::Json& json, CheckPoint& checkpoint);
