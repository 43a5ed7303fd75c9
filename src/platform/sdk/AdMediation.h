// The ad-mediation service: full-screen ads (app-open, interstitial, rewarded) loaded and
// shown per ad unit, and the banner and MREC views, each kind reporting through its own set
// of events (loaded, failed, displayed, clicked, revenue paid, hidden, reward, expanded,
// collapsed). Used by the game's mediation component only. The local stand-in is
// LocalAdNetwork.h (house ads drawn on their own canvas).
// Rule: events may fire on any thread (the stand-in fires them on a worker thread, as a
// phone SDK may), so a subscriber hands each one to the main thread before touching game
// state. Requests are made on the main thread.
#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Color.h"

namespace engine::sdk {

/// What the service says about the ad an event is about.
struct MediationAdInfo {
  std::string adUnitIdentifier;
  std::string adFormat;     // "INTER", "REWARDED", "APPOPEN", "BANNER", "MREC"
  std::string networkName;  // the network that won the impression
  std::string placement;    // may be empty
  double revenue = 0;       // of this impression, in US dollars
  std::string revenuePrecision;
};

struct MediationErrorInfo {
  int code = 0;
  std::string message;
  std::string adLoadFailureInfo;  // the long diagnostic text
};

struct MediationReward {
  std::string label;
  int amount = 0;
};

struct MediationSdkConfiguration {
  bool isSuccessfullyInitialized = false;
};

/// Screen anchors of the banner and MREC views.
enum class AdViewPosition { TopLeft, TopCenter, TopRight, Centered, CenterLeft, CenterRight, BottomLeft, BottomCenter, BottomRight };

/// A list of subscribers of one service event. Subscribing happens on the main thread, firing
/// on any; subscribers run in subscription order, outside the list's lock.
template <class... Args>
class MediationEvent {
 public:
  using Handler = std::function<void(const Args&...)>;

  void Add(Handler handler) {
    std::lock_guard lock(mutex_);
    handlers_.push_back(std::move(handler));
  }
  void Fire(const Args&... args) const {
    std::vector<Handler> snapshot;
    {
      std::lock_guard lock(mutex_);
      snapshot = handlers_;
    }
    for (auto& handler : snapshot) handler(args...);
  }
  bool HasSubscribers() const {
    std::lock_guard lock(mutex_);
    return !handlers_.empty();
  }

 private:
  mutable std::mutex mutex_;
  std::vector<Handler> handlers_;
};

/// One ad kind's events. Full-screen kinds fire the first seven (rewarded also the reward);
/// banner and MREC fire loaded, load failed, clicked, revenue paid, expanded and collapsed.
struct MediationAdEvents {
  MediationEvent<std::string, MediationErrorInfo> OnAdLoadFailedEvent;
  MediationEvent<std::string, MediationAdInfo> OnAdLoadedEvent;
  MediationEvent<std::string, MediationErrorInfo, MediationAdInfo> OnAdDisplayFailedEvent;
  MediationEvent<std::string, MediationAdInfo> OnAdDisplayedEvent;
  MediationEvent<std::string, MediationAdInfo> OnAdClickedEvent;
  MediationEvent<std::string, MediationAdInfo> OnAdRevenuePaidEvent;
  MediationEvent<std::string, MediationAdInfo> OnAdHiddenEvent;
  MediationEvent<std::string, MediationReward, MediationAdInfo> OnAdReceivedRewardEvent;
  MediationEvent<std::string, MediationAdInfo> OnAdExpandedEvent;
  MediationEvent<std::string, MediationAdInfo> OnAdCollapsedEvent;
};

class AdMediation {
 public:
  virtual ~AdMediation() = default;

  virtual void SetSdkKey(std::string_view key) = 0;
  /// Whether the player agreed to personalised ads; every later request carries it.
  virtual void SetHasUserConsent(bool hasConsent) = 0;
  /// Starts the service; OnSdkInitializedEvent fires once when it is done (successfully or
  /// not). A start that failed may be asked for again.
  virtual void InitializeSdk() = 0;

  /// Loading an ad already loaded or loading does nothing. Showing one that is not loaded,
  /// or while another full-screen ad is on screen, fires OnAdDisplayFailedEvent.
  virtual bool IsAppOpenAdReady(std::string_view adUnitId) const = 0;
  virtual void LoadAppOpenAd(std::string_view adUnitId) = 0;
  virtual void ShowAppOpenAd(std::string_view adUnitId) = 0;
  virtual bool IsInterstitialReady(std::string_view adUnitId) const = 0;
  virtual void LoadInterstitial(std::string_view adUnitId) = 0;
  virtual void ShowInterstitial(std::string_view adUnitId) = 0;
  virtual bool IsRewardedAdReady(std::string_view adUnitId) const = 0;
  virtual void LoadRewardedAd(std::string_view adUnitId) = 0;
  virtual void ShowRewardedAd(std::string_view adUnitId) = 0;

  /// A view starts loading when created and stays hidden until shown; it refreshes itself.
  virtual void CreateBanner(std::string_view adUnitId, AdViewPosition position) = 0;
  virtual void SetBannerBackgroundColor(std::string_view adUnitId, Color color) = 0;
  virtual void ShowBanner(std::string_view adUnitId) = 0;
  virtual void HideBanner(std::string_view adUnitId) = 0;
  virtual void CreateMRec(std::string_view adUnitId, AdViewPosition position) = 0;
  /// At a point of the screen in reference pixels (1080×1920, y down): the view's top-left.
  virtual void CreateMRec(std::string_view adUnitId, float x, float y) = 0;
  virtual void ShowMRec(std::string_view adUnitId) = 0;
  virtual void HideMRec(std::string_view adUnitId) = 0;

  MediationEvent<MediationSdkConfiguration> OnSdkInitializedEvent;
  MediationAdEvents AppOpen;
  MediationAdEvents Interstitial;
  MediationAdEvents Rewarded;
  MediationAdEvents Banner;
  MediationAdEvents MRec;
};

}  // namespace engine::sdk
