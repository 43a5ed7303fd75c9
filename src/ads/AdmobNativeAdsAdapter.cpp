/*
 * Turns each native-ad request into a loader whose answers are carried to the main thread,
 * reported through the shared callback set and, on success, drawn into the view the caller named.
 * A polling routine opens the gate for requests once the mobile-ads service has started. The map
 * of loaders to views ties an answer to its view: an entry is made before the request goes out and
 * removed when the answer is handled. Component, view and loader can each vanish while an answer
 * is pending, so each is looked up again when the work runs.
 */
#include "ads/AdmobNativeAdsAdapter.h"

#include "ads/AdmobAdapterManager.h"
#include "ads/RegisterNativeAdviewException.h"
#include "framework/MainThreadDispatcher.h"
#include "framework/ads/AdMediationNetworkList.h"
#include "platform/app/Application.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/sdk/Sdk.h"

namespace Kova::AdsManager {

using engine::Log;
using Utilities::MainThreadDispatcher;
namespace sdk = engine::sdk;

namespace {
// The service's callbacks may come on its own thread.
template <class Work>
void OnMainThread(const engine::Ref<AdmobNativeAdsAdapter>& self, Work work) {
  MainThreadDispatcher::RunOnMainThread([self, work = std::move(work)] {
    // The component may be destroyed between queuing and running; the work is then dropped,
    // including any caller action inside it.
    if (AdmobNativeAdsAdapter* live = self.get()) work(*live);
  });
}
}  // namespace

void AdmobNativeAdsAdapter::OnEnable() {
  // Any platform name other than IPhonePlayer, desktop ones included, gets the Android id.
  NativeAdUnitId = engine::Application::PlatformName() == "IPhonePlayer" ? iosNativeAdUnitId : androidNativeAdUnitId;
}

void AdmobNativeAdsAdapter::Start() { StartRoutine(WaitForService()); }

engine::Routine AdmobNativeAdsAdapter::WaitForService() {
  for (;;) {
    AdmobAdapterManager* manager = AdmobAdapterManager::Instance();
    if (manager->GetManagerStatus() == Utilities::ManagerStatus::Finished) {
      // Finished also covers a start that failed. The wait ends either way, but then admobReady
      // stays false and LoadAd goes on reporting a failure.
      if (AdmobAdapterManager::IsInitialized) admobReady = true;
      co_return;
    }
    co_await engine::WaitForSecondsRealtime{0.5};
  }
}

void AdmobNativeAdsAdapter::LoadAd(NativeAdView* view, Action onLoaded, Action onLoadFailed) {
  if (!admobReady) {
    if (AdCallbacks)
      AdCallbacks->_onAdLoadFailedEvent.Fire(NativeAdUnitId, {0, "Admob service not ready", "Admob service not ready"});
    return;
  }
  auto loader = sdk::GetMobileAds().CreateNativeAdLoader(NativeAdUnitId);
  engine::Ref<AdmobNativeAdsAdapter> self(this);
  // The handlers are stored in the loader itself, so a shared pointer captured there would form a
  // cycle and the loader would never be freed.
  std::weak_ptr<sdk::NativeAdLoader> weak = loader;
  loader->OnAdFailedToLoad = [self, weak, onLoadFailed](const sdk::MobileAdsError& error) {
    OnMainThread(self, [weak, error, onLoadFailed](AdmobNativeAdsAdapter& a) {
      if (auto live = weak.lock()) a.HandleAdLoadFailed(live, error);
      if (onLoadFailed) onLoadFailed();
    });
  };
  loader->OnNativeAdLoaded = [self, weak, onLoaded](std::shared_ptr<sdk::NativeAd> ad) {
    OnMainThread(self, [weak, ad, onLoaded](AdmobNativeAdsAdapter& a) {
      if (auto live = weak.lock()) a.HandleAdLoadedEvent(live, ad);
      if (onLoaded) onLoaded();
    });
  };
  loader->OnNativeAdClicked = [self] {
    OnMainThread(self, [](AdmobNativeAdsAdapter& a) {
      if (a.AdCallbacks) a.AdCallbacks->_onAdClickedEvent.Fire(a.NativeAdUnitId);
    });
  };
  // This entry holds the loader after LoadAd returns, and must exist before the request starts so
  // that an answer finds its view.
  viewsMap[loader] = view;
  // Read at every request, so a change from the privacy options applies to the next one.
  const bool personalised = sdk::GetConsent().CanShowPersonalizedAds();
  engine::Log::Info(std::string("AdmobNativeAdsAdapter: native request, personalised ads ") +
                    (personalised ? "allowed" : "declined"));
  loader->LoadAd({.nonPersonalised = !personalised});
}

void AdmobNativeAdsAdapter::HandleAdLoadFailed(const std::shared_ptr<sdk::NativeAdLoader>& loader,
                                               const sdk::MobileAdsError& error) {
  viewsMap.erase(loader);
  if (AdCallbacks) AdCallbacks->_onAdLoadFailedEvent.Fire(NativeAdUnitId, {error.code, error.message, error.ToString()});
}

void AdmobNativeAdsAdapter::HandleAdLoadedEvent(const std::shared_ptr<sdk::NativeAdLoader>& loader,
                                                std::shared_ptr<sdk::NativeAd> ad) {
  if (AdCallbacks) AdCallbacks->_onAdLoadedEvent.Fire(loader->AdUnitId());
  auto it = viewsMap.find(loader);
  if (it == viewsMap.end()) return;
  // Copied out first, because erasing invalidates the iterator. The reference reads as empty once
  // the view is destroyed.
  engine::Ref<NativeAdView> view = it->second;
  viewsMap.erase(it);
  if (!view) {
    Log::Warning("AdmobNativeAdsAdapter:HandleAdLoadedEvent: ad view destroyed");
    return;
  }
  engine::Ref<AdmobNativeAdsAdapter> self(this);
  ad->OnPaidEvent([self](const sdk::AdValue& value) {
    OnMainThread(self, [value](AdmobNativeAdsAdapter& a) { a.HandleOnPaidEvent(value); });
  });
  // Rendered after the caller's loaded action has run.
  MainThreadDispatcher::RunOnMainThread([self, view, ad] {
    // Checked a second time, since the view can be destroyed while this work waits in the queue.
    NativeAdView* target = view.get();
    if (!target) return;
    try {
      target->AdRender(ad);
      // Reached only if AdRender did not throw, so a refused view is not activated here.
      target->sceneObject().SetActive(true);
    } catch (const RegisterNativeAdviewException& refused) {
      if (AdmobNativeAdsAdapter* adapter = self.get()) adapter->OnRegisterViewFailed(refused.what());
    }
  });
}

void AdmobNativeAdsAdapter::HandleOnPaidEvent(const sdk::AdValue& value) {
  AdRevenueInfo revenue;
  revenue.AdPlatform = std::string(AdMediationNetworkList::Admob);
  revenue.AdSource = "ADMOB";
  revenue.AdUnitName = NativeAdUnitId;
  revenue.AdFormat = "NATIVE";
  // Micros are millionths of the currency unit: 12,500 becomes 0.0125.
  revenue.Value = static_cast<double>(value.valueMicros) / 1'000'000.0;
  revenue.RevenuePrecision = std::to_string(static_cast<long long>(revenue.Value));
  revenue.Currency = value.currencyCode;
  if (AdCallbacks) AdCallbacks->_onAdImpressionEvent.Fire(NativeAdUnitId, revenue);
}

void AdmobNativeAdsAdapter::OnRegisterViewFailed(const std::string& viewName) {
  const std::string message = "Can't register " + viewName + " view";
  Log::Error("AdmobNativeAdsAdapter: " + message);
  if (AdCallbacks) AdCallbacks->_onAdFailedToDisplayEvent.Fire(NativeAdUnitId, {0, message, message});
}

}  // namespace Kova::AdsManager
