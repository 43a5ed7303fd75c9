// The game's ad policy: the one component through which the screens ask for ads, by
// placement. It waits for the consent flow, asks for an app-open ad at start-up and on each
// return from the background, locks interstitials and app-open ads for their countdowns
// (GameSettings, remotely configurable) after every full-screen ad, delays each interstitial
// request by half a second, plays the ad-loading animation before a category-change
// interstitial, keeps the banner and the MREC apart, steps the MREC aside while a popup
// covers its screen, and reports the game's requests to attribution.
// Screen layout: the banner (960×150) and the MREC (900×750) both sit centred on the bottom
// edge (the mediation's positions, set in scenes/AdsManagerTemplate.cpp). A screen that asks
// for the banner keeps its controls out of the lowest 160 reference pixels, one that asks
// for the MREC out of the lowest 750 (plus a margin); popups built with MRecCover need not.
// Rule: main thread only; screens call MySimpleAdController::Find() (or Instance()).
#pragma once

#include <string>

#include "ads/AdController.h"
#include "platform/anim/FeedbackPlayer.h"
#include "platform/core/Object.h"

namespace Kova::AdsManager {

class MySimpleAdController : public AdController<MySimpleAdController> {
 public:
  /// The ad-loading animation before a category-change interstitial; may be empty.
  engine::Ref<engine::FeedbackPlayer> feedbacks;
  /// The notice that animation plays on, hidden but while it announces an ad: shown from the
  /// start of the animation until the ad has been asked to cover it. May be empty.
  engine::Ref<engine::SceneObject> loadingNotice;

  bool CanShowAppOpenAd() override;
  bool CanShowInterAd() override;
  bool CanShowRewardedAd() override;
  /// Always true: the request runs 0.5 s (real time) later, and shows only if an ad is ready
  /// and unlocked.
  bool ShowInterAd(const std::string& placement, Action preShowAction = {}) override;
  /// Always true: the ad-loading notice (when an interstitial is ready), so the ad never comes
  /// unannounced, then the request "ChangeCategory" without the half-second delay.
  bool ShowInterAdOnCategoryChange();
  bool ShowRewardedAd(const std::string& placement, Action successAction, Action preShowAction = {}) override;
  void ShowNativeAd(NativeAdView* view, Action onLoaded = {}, Action onLoadFailed = {});
  /// Showing one hides the other.
  void ShowBanner(bool isShow);
  void ShowMRec(bool isShow);
  /// A popup over the screen in front (MRecCover) comes and goes. The MREC sits over the
  /// popup's lower half and above its dimmed backdrop, so it stays hidden while any popup is
  /// up and comes back when the last one goes, unless the banner (or no MREC) was asked for
  /// meanwhile. A request for the MREC while covered is kept for then.
  void CoverMRec(bool covered);
  /// The next app-open request is refused once (a share sheet is about to cover the game).
  void SkipAOA();

  void OnAppOpenAdClose(const Notification& n) override;
  void OnInterAdClosed(const Notification& n) override;
  void OnRewardedAdReceivedReward(const Notification& n) override;
  /// A rewarded ad closed early starts the same quiet period as any other full-screen ad.
  void OnRewardedAdClosed(const Notification& n) override;
  void OnApplicationPause(bool paused) override;

 protected:
  engine::Routine FirstFrame() override;

 private:
  engine::Routine InterRequest(std::string placement, Action preShowAction, double delaySeconds);
  engine::Routine CategoryChangeInter();
  engine::Routine AppOpenOnReturn();
  static void LockInterAd();
  static void LockAppOpenAd();

  bool mrecWanted_ = false;
  int mrecCovers_ = 0;
};

}  // namespace Kova::AdsManager
