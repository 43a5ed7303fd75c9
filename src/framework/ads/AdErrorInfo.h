// Why an ad unit failed to load or show, as the ads framework reports it on its events.
// Filled by the mediation and native adapters; read by analytics and the ad policy.
// Rule: Code 0 marks an error raised by the framework itself (Message then repeats the text).
#pragma once

#include <cstdint>
#include <string>

namespace Kova::AdsManager {

struct AdErrorInfo {
  std::int32_t Code = 0;
  std::string Message;
  std::string AdLoadFailureInfo;
};

}  // namespace Kova::AdsManager
