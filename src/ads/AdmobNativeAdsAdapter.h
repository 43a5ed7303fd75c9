// Native ads over the mobile-ads service: one request per LoadAd into a given view, its
// outcomes (loaded, failed, clicked, paid impression) reported on the callback set AdsManager
// gives it, and the ad rendered into the view on the main thread.
// Rule: main thread; the service's callbacks are handed to the main thread before anything
// else, so the callback set and the requests in flight are touched there only.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "ads/NativeAdView.h"
#include "framework/ads/AdEventCallbacks.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/sdk/MobileAds.h"

namespace Kova::AdsManager {

class AdmobNativeAdsAdapter : public engine::Component {
 public:
  using Action = std::function<void()>;

  bool admobReady = false;
  std::string iosNativeAdUnitId = "ca-app-pub-3940256099942544/3986624511";
  std::string androidNativeAdUnitId = "ca-app-pub-3940256099942544/2247696110";
  std::string NativeAdUnitId;
  /// Where outcomes are reported; set by AdsManager (SetData), owned by it.
  AdEventCallbacks* AdCallbacks = nullptr;
  /// Requests in flight and the view each fills.
  std::map<std::shared_ptr<engine::sdk::NativeAdLoader>, engine::Ref<NativeAdView>> viewsMap;

  void SetData(AdEventCallbacks& callbacks) { AdCallbacks = &callbacks; }
  void LoadAd(NativeAdView* view, Action onLoaded = {}, Action onLoadFailed = {});

  void OnEnable() override;
  void Start() override;

 private:
  engine::Routine WaitForService();
  void HandleAdLoadFailed(const std::shared_ptr<engine::sdk::NativeAdLoader>& loader,
                          const engine::sdk::MobileAdsError& error);
  void HandleAdLoadedEvent(const std::shared_ptr<engine::sdk::NativeAdLoader>& loader,
                           std::shared_ptr<engine::sdk::NativeAd> ad);
  void HandleOnPaidEvent(const engine::sdk::AdValue& value);
  void OnRegisterViewFailed(const std::string& viewName);
};

}  // namespace Kova::AdsManager
