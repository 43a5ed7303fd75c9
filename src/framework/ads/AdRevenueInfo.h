// One revenue report of an ad impression. Built once per report by the mediation or the
// native adapter and never changed after it is posted; analytics sends it field by field.
#pragma once

#include <string>

namespace Kova::AdsManager {

struct AdRevenueInfo {
  std::string AdPlatform;  // "AppLovin" (mediation) or "admob" (native ads)
  std::string AdSource;    // the network that won the impression
  std::string AdUnitName;
  std::string AdFormat;
  double Value = 0;        // in units of Currency
  std::string Currency;
  std::string Placement;   // may be empty
  std::string RevenuePrecision;
};

}  // namespace Kova::AdsManager
