// The analytics service: named events with typed parameters, and user properties. Used by
// GAManager only. The local stand-in (LocalAnalytics.h) keeps everything in a store that
// `pinafore analytics` lists.
// Rule: calls return at once; the service queues and writes in the background.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine::sdk {

/// The service's standard event and parameter names.
namespace AnalyticsNames {
inline constexpr std::string_view EventAdImpression = "ad_impression";
inline constexpr std::string_view EventEarnVirtualCurrency = "earn_virtual_currency";
inline constexpr std::string_view EventSpendVirtualCurrency = "spend_virtual_currency";
inline constexpr std::string_view ParameterAdPlatform = "ad_platform";
inline constexpr std::string_view ParameterAdSource = "ad_source";
inline constexpr std::string_view ParameterAdUnitName = "ad_unit_name";
inline constexpr std::string_view ParameterAdFormat = "ad_format";
inline constexpr std::string_view ParameterValue = "value";
inline constexpr std::string_view ParameterCurrency = "currency";
inline constexpr std::string_view ParameterVirtualCurrencyName = "virtual_currency_name";
inline constexpr std::string_view ParameterItemName = "item_name";
}  // namespace AnalyticsNames

struct AnalyticsParameter {
  std::string name;
  std::variant<std::string, std::int64_t, double> value;

  bool operator==(const AnalyticsParameter&) const = default;
};

class Analytics {
 public:
  virtual ~Analytics() = default;
  virtual void LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) = 0;
  virtual void SetUserProperty(std::string_view name, std::string_view value) = 0;
};

}  // namespace engine::sdk
