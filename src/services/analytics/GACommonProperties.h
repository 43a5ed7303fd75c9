// Analytics parameter names of the ads vocabulary (beside the service's standard ones in
// engine::sdk::AnalyticsNames), each constant holding its own name. Used by GAManager.
#pragma once

#include <string_view>

namespace Kova::Firebase::Analytics {

struct GACommonProperties {
  static constexpr std::string_view placement = "placement";
  static constexpr std::string_view error_code = "error_code";
  static constexpr std::string_view error_msg = "error_msg";
  static constexpr std::string_view source = "source";
};

}  // namespace Kova::Firebase::Analytics
