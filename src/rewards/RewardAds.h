// The ad requests of the reward screens, through the game's ad policy: the rewarded ad of a
// claim, the MREC while the daily or online screen is shown, the banner while the gift screen
// is shown, the interstitial on closing.
// Used by the daily, online and gift screens and their cards.
// Rule: without an ad policy (tests, a scene without ads) nothing is requested and no
// reward is given.
#pragma once

#include <functional>
#include <string_view>

namespace rewards {

/// The success action runs on the main thread once the ad was watched to its end.
void ShowRewardedAd(std::string_view placement, std::function<void()> successAction);
void ShowInterAd(std::string_view placement);
void ShowBanner();
void ShowMRec();

}  // namespace rewards
