// The ads manager's home: the manager and, on a hidden child, the mediation over the ad
// service with the game's unit ids (the house network's own on the desktop) and the native-ad
// adapter; and the home of
// the game's ad policy.
#include "ads/AdmobNativeAdsAdapter.h"
#include "ads/AdsManager.h"
#include "ads/MaxMediation.h"
#include "ads/MySimpleAdController.h"
#include "platform/core/SceneObject.h"
#include "scenes/Scenes.h"

namespace scenes {

engine::SceneObject* CreateAdsManager(engine::SceneObject* home, Kova::Utilities::NotificationCenter* adsCenter) {
  auto* manager = home->AddComponent<Kova::AdsManager::AdsManager>();
  manager->_notificationCenter = adsCenter;
  auto* mediationObject = engine::SceneObject::Create("MaxMediation", home);
  mediationObject->SetActive(false);
  auto* mediation = mediationObject->AddComponent<Kova::AdsManager::MaxMediation>();
  mediation->sdkKey = "pinafore-house-ads";
  mediation->androidAppOpenAdUnitId = mediation->iosAppOpenAdUnitId = "house-appopen";
  mediation->androidBannerAdUnitId = mediation->iosBannerAdUnitId = "house-banner";
  mediation->androidInterAdUnitId = mediation->iosInterAdUnitId = "house-inter";
  mediation->androidMRecAdUnitId = mediation->iosMRecAdUnitId = "house-mrec";
  mediation->androidRewardedAdUnitId = mediation->iosRewardedAdUnitId = "house-rewarded";
  // The banner and the MREC both sit on the bottom edge: the screens keep their controls out of
  // its lowest 160 (banner) or 750 (MREC) reference pixels (assets/README.md).
  mediation->bannerPosition = engine::sdk::AdViewPosition::BottomCenter;
  mediation->mRecPosition = engine::sdk::AdViewPosition::BottomCenter;
  manager->adsMediation = mediation;
  // Native ads from the mobile-ads service; the manager shows the adapter once consent is given.
  auto* nativeObject = engine::SceneObject::Create("AdmobNativeAdsAdapter", home);
  nativeObject->SetActive(false);
  auto* native = nativeObject->AddComponent<Kova::AdsManager::AdmobNativeAdsAdapter>();
  native->androidNativeAdUnitId = native->iosNativeAdUnitId = "house-native";
  manager->_admobNativeAdsAdapter = native;
  return home;
}

engine::SceneObject* CreateAdPolicy(engine::SceneObject* home) {
  home->AddComponent<Kova::AdsManager::MySimpleAdController>();
  return home;
}

}  // namespace scenes
