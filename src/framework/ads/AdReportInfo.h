// The data of almost every ad event: the ad unit, plus the error of a failure event or the
// revenue of an impression event (never both). Posted by value in the notification's data
// and read-only for every observer.
#pragma once

#include <optional>
#include <string>
#include <utility>

#include "framework/ads/AdErrorInfo.h"
#include "framework/ads/AdRevenueInfo.h"

namespace Kova::AdsManager {

struct AdReportInfo {
  std::string adUnitId;
  std::optional<AdErrorInfo> errorInfo;
  std::optional<AdRevenueInfo> adRevenueInfo;

  explicit AdReportInfo(std::string unitId) : adUnitId(std::move(unitId)) {}
  AdReportInfo(std::string unitId, AdErrorInfo error) : adUnitId(std::move(unitId)), errorInfo(std::move(error)) {}
  AdReportInfo(std::string unitId, AdRevenueInfo revenue)
      : adUnitId(std::move(unitId)), adRevenueInfo(std::move(revenue)) {}
};

}  // namespace Kova::AdsManager
