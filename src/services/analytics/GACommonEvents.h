// Analytics event names of the ads vocabulary, each constant holding its own name. Sent by
// GAManager's ad-event handlers.
#pragma once

#include <string_view>

namespace Kova::Firebase::Analytics {

struct GACommonEvents {
  static constexpr std::string_view ad_appopen_impression = "ad_appopen_impression";
  static constexpr std::string_view ad_banner_impression = "ad_banner_impression";
  static constexpr std::string_view ad_inter_call = "ad_inter_call";
  static constexpr std::string_view ad_inter_load_success = "ad_inter_load_success";
  // Interstitial and rewarded failures also carry an error code and message.
  static constexpr std::string_view ad_inter_load_fail = "ad_inter_load_fail";
  static constexpr std::string_view ad_inter_show_success = "ad_inter_show_success";
  static constexpr std::string_view ad_inter_show_fail = "ad_inter_show_fail";
  static constexpr std::string_view ad_inter_click = "ad_inter_click";
  static constexpr std::string_view ad_inter_impression = "ad_inter_impression";
  static constexpr std::string_view ad_mrec_impression = "ad_mrec_impression";
  static constexpr std::string_view ad_rewarded_call = "ad_rewarded_call";
  static constexpr std::string_view ad_rewarded_load_fail = "ad_rewarded_load_fail";
  static constexpr std::string_view ad_rewarded_load_success = "ad_rewarded_load_success";
  static constexpr std::string_view ad_rewarded_show_fail = "ad_rewarded_show_fail";
  static constexpr std::string_view ad_rewarded_show_success = "ad_rewarded_show_success";
  static constexpr std::string_view ad_rewarded_click = "ad_rewarded_click";
  // Sent when the reward is received, which is a separate notification from the one behind
  // ad_rewarded_show_success.
  static constexpr std::string_view ad_rewarded_complete = "ad_rewarded_complete";
  static constexpr std::string_view ad_rewarded_impression = "ad_rewarded_impression";
  static constexpr std::string_view ad_native_load_fail = "ad_native_load_fail";
  static constexpr std::string_view ad_native_load_success = "ad_native_load_success";
  static constexpr std::string_view ad_native_impression = "ad_native_impression";
};

}  // namespace Kova::Firebase::Analytics
