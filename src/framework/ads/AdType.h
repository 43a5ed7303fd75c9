// The kinds of ad and the loading state of a unit, declared for the ads framework; nothing
// in the game reads them yet.
#pragma once

#include <cstdint>

namespace Kova::AdsManager {

enum class AdType : std::int32_t { AppOpenAd = 0, BannerAd = 1, InterAd = 2, RewardedAd = 3 };
enum class AdStatus : std::int32_t { None = 0, Loading = 1 };

}  // namespace Kova::AdsManager
