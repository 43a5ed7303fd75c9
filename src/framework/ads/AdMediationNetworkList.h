// Names of ad platforms. Two are read: AppLovin, stamped on every revenue record from the
// ad-mediation service, and Admob, on native-ad revenue records.
#pragma once

#include <string_view>

namespace Kova::AdsManager {

struct AdMediationNetworkList {
  static constexpr std::string_view AppLovin = "AppLovin";
  static constexpr std::string_view Admob = "admob";
  static constexpr std::string_view IronSource = "ironSource";
  static constexpr std::string_view UnityAds = "UnityAds";
  static constexpr std::string_view Vungle = "Vungle";
  static constexpr std::string_view Facebook = "Facebook";
  static constexpr std::string_view Pangle = "Pangle";
  static constexpr std::string_view Mintegral = "Mintegral";
  static constexpr std::string_view InMobi = "InMobi";
  static constexpr std::string_view Chartboost = "Chartboost";
  static constexpr std::string_view AdColony = "AdColony";
};

}  // namespace Kova::AdsManager
