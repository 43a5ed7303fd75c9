// An app-open adapter over the mobile-ads service that never has an ad: app-open ads come
// from the mediation. Nothing calls it; a scene may carry it.
#pragma once

#include <chrono>
#include <string>

#include "framework/ads/AdEventCallbacks.h"
#include "platform/core/Component.h"

namespace Kova::AdsManager {

class AdmobAppOpenAdAdapter : public engine::Component {
 public:
  bool _admobReady = false;
  /// The age at which a loaded app-open ad expires; not read.
  std::chrono::hours TIMEOUT{4};
  std::string _adUnitId;
  std::chrono::system_clock::time_point _expireTime;
  AdEventCallbacks _appOpenCallbacks;

  void SetData(std::string adUnitId, const AdEventCallbacks& callbacks) {
    _adUnitId = std::move(adUnitId);
    _appOpenCallbacks = callbacks;
  }
  bool IsInitialized() const { return _admobReady; }
  bool IsAdReady() const { return false; }
  void LoadAd() {}
  void ShowAd() {}
  void DestroyAd() {}
};

}  // namespace Kova::AdsManager
