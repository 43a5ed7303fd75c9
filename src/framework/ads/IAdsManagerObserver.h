// The observer side of the ads framework's events: the event names (each constant holds its
// own name) and one handler per event, named like it, with an empty default. An observer
// overrides the handlers it wants and registers on AdsManager::NotificationCenter() for
// exactly those names; the center calls them through CallHandler.
// Rule: handlers run on the main thread; the notification's data is read-only.
//   data by event: none (OnAdsManagerReady); the placement text, std::string (OnInterAdCall,
//   OnRewardedAdCall); the caller's success action, std::function<void()> (OnRewardedAdNotAvailable);
//   an AdReportInfo (every other event).
#pragma once

#include <functional>
#include <string_view>

#include "framework/Notification.h"
#include "framework/NotificationHandlers.h"

namespace Kova::AdsManager {

// Base class for anything that reacts to ad events. An observer derives from it and overrides some
// handlers; CallHandler then turns an event name into a virtual call. Adding an event takes three
// matching edits: a constant in Events, a virtual handler with an empty body, and a row in
// CallHandler's table. Without the row, CallHandler returns false for the new name and the handler
// is not reached through it.
class IAdsManagerObserver : public Utilities::HandlerHost {
 public:
  using Notification = Utilities::Notification;
  /// The data of "OnRewardedAdNotAvailable".
  using SuccessAction = std::function<void()>;

  // The constants are the keys of CallHandler's table, so using them instead of typed-out strings
  // lets the compiler catch a misspelled event. Their wording differs between ad kinds, so copy a
  // name rather than derive it from another kind's.
  struct Events {
    static constexpr std::string_view OnAdsManagerReady = "OnAdsManagerReady";
    // A full-screen kind, with separate events for loading and for showing. Its closing event ends
    // in "Close", while the interstitial and rewarded ones end in "Closed".
    static constexpr std::string_view OnAppOpenAdLoadFailed = "OnAppOpenAdLoadFailed";
    static constexpr std::string_view OnAppOpenAdLoadSuccess = "OnAppOpenAdLoadSuccess";
    static constexpr std::string_view OnAppOpenAdShowFailed = "OnAppOpenAdShowFailed";
    static constexpr std::string_view OnAppOpenAdShowSuccess = "OnAppOpenAdShowSuccess";
    static constexpr std::string_view OnAppOpenAdClicked = "OnAppOpenAdClicked";
    static constexpr std::string_view OnAppOpenAdImpression = "OnAppOpenAdImpression";
    static constexpr std::string_view OnAppOpenAdClose = "OnAppOpenAdClose";
    // Banners have no show or close events; they have expanded and collapsed ones instead. The
    // click event ends in "Click" here and for MRec, but in "Clicked" for the other kinds.
    static constexpr std::string_view OnBannerAdLoadFailed = "OnBannerAdLoadFailed";
    static constexpr std::string_view OnBannerAdLoadSuccess = "OnBannerAdLoadSuccess";
    static constexpr std::string_view OnBannerAdClick = "OnBannerAdClick";
    static constexpr std::string_view OnBannerAdExpanded = "OnBannerAdExpanded";
    static constexpr std::string_view OnBannerAdCollapsed = "OnBannerAdCollapsed";
    static constexpr std::string_view OnBannerAdImpression = "OnBannerAdImpression";
    // Carries the placement text rather than an AdReportInfo, so a handler shared with the other
    // interstitial events must not read both the same way.
    static constexpr std::string_view OnInterAdCall = "OnInterAdCall";
    static constexpr std::string_view OnInterAdLoadFailed = "OnInterAdLoadFailed";
    static constexpr std::string_view OnInterAdLoadSuccess = "OnInterAdLoadSuccess";
    static constexpr std::string_view OnInterAdShowFailed = "OnInterAdShowFailed";
    static constexpr std::string_view OnInterAdShowSuccess = "OnInterAdShowSuccess";
    static constexpr std::string_view OnInterAdClicked = "OnInterAdClicked";
    static constexpr std::string_view OnInterAdClosed = "OnInterAdClosed";
    static constexpr std::string_view OnInterAdImpression = "OnInterAdImpression";
    // The same six events as for banners, under their own names, so an observer interested in both
    // kinds has to register for and override both sets.
    static constexpr std::string_view OnMRecAdLoadFailed = "OnMRecAdLoadFailed";
    static constexpr std::string_view OnMRecAdLoadSuccess = "OnMRecAdLoadSuccess";
    static constexpr std::string_view OnMRecAdClick = "OnMRecAdClick";
    static constexpr std::string_view OnMRecAdExpanded = "OnMRecAdExpanded";
    static constexpr std::string_view OnMRecAdCollapsed = "OnMRecAdCollapsed";
    static constexpr std::string_view OnMRecAdImpression = "OnMRecAdImpression";
    // Like OnInterAdCall, this one carries the placement text and no ad unit.
    static constexpr std::string_view OnRewardedAdCall = "OnRewardedAdCall";
    static constexpr std::string_view OnRewardedAdLoadFailed = "OnRewardedAdLoadFailed";
    static constexpr std::string_view OnRewardedAdLoadSuccess = "OnRewardedAdLoadSuccess";
    static constexpr std::string_view OnRewardedAdShowFailed = "OnRewardedAdShowFailed";
    static constexpr std::string_view OnRewardedAdShowSuccess = "OnRewardedAdShowSuccess";
    static constexpr std::string_view OnRewardedAdClicked = "OnRewardedAdClicked";
    static constexpr std::string_view OnRewardedAdClosed = "OnRewardedAdClosed";
    // A separate event from OnRewardedAdClosed, so an observer that cares whether the reward was
    // granted should listen for this one and not infer it from the closing.
    static constexpr std::string_view OnRewardedAdReceivedReward = "OnRewardedAdReceivedReward";
    static constexpr std::string_view OnRewardedAdImpression = "OnRewardedAdImpression";
    // The only event whose data is something to call: a SuccessAction, the success action of
    // whoever asked for the ad.
    static constexpr std::string_view OnRewardedAdNotAvailable = "OnRewardedAdNotAvailable";
    // Native ads have load, click and impression events, but none for showing, closing, expanding
    // or collapsing.
    static constexpr std::string_view OnNativeAdLoadFailed = "OnNativeAdLoadFailed";
    static constexpr std::string_view OnNativeAdLoadSuccess = "OnNativeAdLoadSuccess";
    static constexpr std::string_view OnNativeAdClicked = "OnNativeAdClicked";
    static constexpr std::string_view OnNativeAdImpression = "OnNativeAdImpression";
  };

  // The handlers are virtual with empty bodies rather than pure, so an observer implements just
  // the ones it needs. Mark each override with `override`: a misspelled name or a different
  // parameter would otherwise declare a new function, and the event would go on running the empty
  // default.
  virtual void OnAdsManagerReady(const Notification&) {}
  // For this and the other failure events, errorInfo in the AdReportInfo is an optional, so test
  // it before reading the code or message.
  virtual void OnAppOpenAdLoadFailed(const Notification&) {}
  virtual void OnAppOpenAdLoadSuccess(const Notification&) {}
  virtual void OnAppOpenAdShowFailed(const Notification&) {}
  virtual void OnAppOpenAdShowSuccess(const Notification&) {}
  virtual void OnAppOpenAdClicked(const Notification&) {}
  // For impression events the part to look at is adRevenueInfo, also an optional; its Value means
  // nothing without the Currency beside it.
  virtual void OnAppOpenAdImpression(const Notification&) {}
  virtual void OnAppOpenAdClose(const Notification&) {}
  virtual void OnBannerAdLoadFailed(const Notification&) {}
  virtual void OnBannerAdLoadSuccess(const Notification&) {}
  virtual void OnBannerAdClick(const Notification&) {}
  virtual void OnBannerAdExpanded(const Notification&) {}
  virtual void OnBannerAdCollapsed(const Notification&) {}
  virtual void OnBannerAdImpression(const Notification&) {}
  virtual void OnInterAdCall(const Notification&) {}
  virtual void OnInterAdLoadSuccess(const Notification&) {}
  virtual void OnInterAdLoadFailed(const Notification&) {}
  virtual void OnInterAdShowSuccess(const Notification&) {}
  virtual void OnInterAdClicked(const Notification&) {}
  virtual void OnInterAdShowFailed(const Notification&) {}
  virtual void OnInterAdClosed(const Notification&) {}
  virtual void OnInterAdImpression(const Notification&) {}
  virtual void OnMRecAdLoadFailed(const Notification&) {}
  virtual void OnMRecAdLoadSuccess(const Notification&) {}
  virtual void OnMRecAdClick(const Notification&) {}
  virtual void OnMRecAdExpanded(const Notification&) {}
  virtual void OnMRecAdCollapsed(const Notification&) {}
  virtual void OnMRecAdImpression(const Notification&) {}
  virtual void OnRewardedAdCall(const Notification&) {}
  virtual void OnRewardedAdLoadSuccess(const Notification&) {}
  virtual void OnRewardedAdLoadFailed(const Notification&) {}
  virtual void OnRewardedAdShowSuccess(const Notification&) {}
  virtual void OnRewardedAdClicked(const Notification&) {}
  virtual void OnRewardedAdShowFailed(const Notification&) {}
  virtual void OnRewardedAdClosed(const Notification&) {}
  // The data is an AdReportInfo, which has no field for the reward, so a handler learns which ad
  // unit granted it but not the label or amount.
  virtual void OnRewardedAdReceivedReward(const Notification&) {}
  virtual void OnRewardedAdImpression(const Notification&) {}
  // The action arrives as a std::function, which throws std::bad_function_call if called while
  // empty, so test it first.
  virtual void OnRewardedAdNotAvailable(const Notification&) {}
  virtual void OnNativeAdLoadFailed(const Notification&) {}
  virtual void OnNativeAdLoadSuccess(const Notification&) {}
  virtual void OnNativeAdClicked(const Notification&) {}
  virtual void OnNativeAdImpression(const Notification&) {}

  /// Calls the handler named `handler`; false for a name that is not an ad event.
  bool CallHandler(std::string_view handler, const Notification& notification) override;
};

}  // namespace Kova::AdsManager
