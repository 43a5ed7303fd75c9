/*
 * Routes an ad event, known only by its name, to the matching handler of an observer. One table,
 * shared by all observers, pairs each name in Events with a pointer to the member function of the
 * same name, and CallHandler looks the name up and calls through the pointer. An event declared in
 * the header reaches its handler by this route only if it also has a row here.
 */
#include "framework/ads/IAdsManagerObserver.h"

#include <unordered_map>

namespace Kova::AdsManager {

// The result tells whether the name was found, not whether the observer does anything with it: an
// event whose handler is not overridden still runs the empty default and returns true.
bool IAdsManagerObserver::CallHandler(std::string_view handler, const Notification& notification) {
  using Handler = void (IAdsManagerObserver::*)(const Notification&);
  // Built on the first call and kept for the rest of the run. The keys are views, which is sound
  // because they point at the string literals behind the Events constants. The pointers name
  // virtual functions of the base class, so a call through one still lands in the derived
  // observer's override, and one table serves every observer type.
  static const std::unordered_map<std::string_view, Handler> handlers{
      {Events::OnAdsManagerReady, &IAdsManagerObserver::OnAdsManagerReady},
      {Events::OnAppOpenAdLoadFailed, &IAdsManagerObserver::OnAppOpenAdLoadFailed},
      {Events::OnAppOpenAdLoadSuccess, &IAdsManagerObserver::OnAppOpenAdLoadSuccess},
      {Events::OnAppOpenAdShowFailed, &IAdsManagerObserver::OnAppOpenAdShowFailed},
      {Events::OnAppOpenAdShowSuccess, &IAdsManagerObserver::OnAppOpenAdShowSuccess},
      {Events::OnAppOpenAdClicked, &IAdsManagerObserver::OnAppOpenAdClicked},
      {Events::OnAppOpenAdImpression, &IAdsManagerObserver::OnAppOpenAdImpression},
      {Events::OnAppOpenAdClose, &IAdsManagerObserver::OnAppOpenAdClose},
      {Events::OnBannerAdLoadFailed, &IAdsManagerObserver::OnBannerAdLoadFailed},
      {Events::OnBannerAdLoadSuccess, &IAdsManagerObserver::OnBannerAdLoadSuccess},
      {Events::OnBannerAdClick, &IAdsManagerObserver::OnBannerAdClick},
      {Events::OnBannerAdExpanded, &IAdsManagerObserver::OnBannerAdExpanded},
      {Events::OnBannerAdCollapsed, &IAdsManagerObserver::OnBannerAdCollapsed},
      {Events::OnBannerAdImpression, &IAdsManagerObserver::OnBannerAdImpression},
      {Events::OnInterAdCall, &IAdsManagerObserver::OnInterAdCall},
      {Events::OnInterAdLoadSuccess, &IAdsManagerObserver::OnInterAdLoadSuccess},
      {Events::OnInterAdLoadFailed, &IAdsManagerObserver::OnInterAdLoadFailed},
      {Events::OnInterAdShowSuccess, &IAdsManagerObserver::OnInterAdShowSuccess},
      {Events::OnInterAdClicked, &IAdsManagerObserver::OnInterAdClicked},
      {Events::OnInterAdShowFailed, &IAdsManagerObserver::OnInterAdShowFailed},
      {Events::OnInterAdClosed, &IAdsManagerObserver::OnInterAdClosed},
      {Events::OnInterAdImpression, &IAdsManagerObserver::OnInterAdImpression},
      {Events::OnMRecAdLoadFailed, &IAdsManagerObserver::OnMRecAdLoadFailed},
      {Events::OnMRecAdLoadSuccess, &IAdsManagerObserver::OnMRecAdLoadSuccess},
      {Events::OnMRecAdClick, &IAdsManagerObserver::OnMRecAdClick},
      {Events::OnMRecAdExpanded, &IAdsManagerObserver::OnMRecAdExpanded},
      {Events::OnMRecAdCollapsed, &IAdsManagerObserver::OnMRecAdCollapsed},
      {Events::OnMRecAdImpression, &IAdsManagerObserver::OnMRecAdImpression},
      {Events::OnRewardedAdCall, &IAdsManagerObserver::OnRewardedAdCall},
      {Events::OnRewardedAdLoadSuccess, &IAdsManagerObserver::OnRewardedAdLoadSuccess},
      {Events::OnRewardedAdLoadFailed, &IAdsManagerObserver::OnRewardedAdLoadFailed},
      {Events::OnRewardedAdShowSuccess, &IAdsManagerObserver::OnRewardedAdShowSuccess},
      {Events::OnRewardedAdClicked, &IAdsManagerObserver::OnRewardedAdClicked},
      {Events::OnRewardedAdShowFailed, &IAdsManagerObserver::OnRewardedAdShowFailed},
      {Events::OnRewardedAdClosed, &IAdsManagerObserver::OnRewardedAdClosed},
      {Events::OnRewardedAdReceivedReward, &IAdsManagerObserver::OnRewardedAdReceivedReward},
      {Events::OnRewardedAdImpression, &IAdsManagerObserver::OnRewardedAdImpression},
      {Events::OnRewardedAdNotAvailable, &IAdsManagerObserver::OnRewardedAdNotAvailable},
      {Events::OnNativeAdLoadFailed, &IAdsManagerObserver::OnNativeAdLoadFailed},
      {Events::OnNativeAdLoadSuccess, &IAdsManagerObserver::OnNativeAdLoadSuccess},
      {Events::OnNativeAdClicked, &IAdsManagerObserver::OnNativeAdClicked},
      {Events::OnNativeAdImpression, &IAdsManagerObserver::OnNativeAdImpression},
  };
  // Names are compared by their characters, so a caller may pass a view of its own string instead
  // of the Events constant. The match is exact and case-sensitive.
  auto it = handlers.find(handler);
  // An unknown name is reported to the caller by the result, and no handler runs.
  if (it == handlers.end()) return false;
  (this->*(it->second))(notification);
  return true;
}

}  // namespace Kova::AdsManager
