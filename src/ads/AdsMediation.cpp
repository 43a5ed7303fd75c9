/*
 * Copies one platform's ad unit ids into the fields in use, then runs the setup hook of each ad
 * kind, which the concrete mediation overrides.
 */
#include "ads/AdsMediation.h"

#include "platform/app/Application.h"

namespace Kova::AdsManager {

void AdsMediation::SetupAds() {
  // The desktop build stands in for the Android one.
  const bool ios = engine::Application::PlatformName() == "IPhonePlayer";
  appOpenAdUnitId_ = ios ? iosAppOpenAdUnitId : androidAppOpenAdUnitId;
  bannerAdUnitId_ = ios ? iosBannerAdUnitId : androidBannerAdUnitId;
  interAdUnitId_ = ios ? iosInterAdUnitId : androidInterAdUnitId;
  mRecAdUnitId_ = ios ? iosMRecAdUnitId : androidMRecAdUnitId;
  rewardedAdUnitId_ = ios ? iosRewardedAdUnitId : androidRewardedAdUnitId;
  // The hooks run after the ids are chosen, so an override can already read them.
  SetupAppOpenAds();
  SetupBannerAds();
  SetupInterAds();
  SetupMRecAds();
  SetupRewardedAds();
}

}  // namespace Kova::AdsManager
