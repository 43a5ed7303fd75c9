// The desktop stand-in of the ad-mediation service: a house-ad network whose ads are the
// game's own promotional cards, drawn full-screen above everything on a canvas of their own
// ("HouseAds"). Features:
//   - initialisation that finishes, never finishes or finishes failed (ads.init);
//   - loads that take ads.load_latency_seconds and are filled at ads.fill_rate, drawn from the
//     run's seed, else fail with ads.load_error_code;
//   - interstitial and app-open cards with a close button after ads.close_after_seconds;
//   - full-screen cards that ignore every tap for their first half second on screen;
//   - rewarded cards with a countdown of ads.ad_seconds: the reward fires only at its end;
//   - display failures at ads.show_failure_rate; a tap on a card is a click: the cards promote
//     the game's own content and lead into it (their pinafore:// address goes through
//     Application::OpenURL to the game, and a full-screen card closes first); a web address
//     would open in the browser, the app going to the background and back;
//   - a banner (960×150) and an MREC (900×750) on a canvas under the full-screen cards, each
//     at the screen anchor or the top-left point it was created at, created hidden and
//     loading, refreshed every ads.refresh_seconds, one paid impression per card put on
//     screen, a tap is a click-through;
//   - revenue reports with test values from the network "house";
//   - every event fired on a worker thread; every request (a view's refresh included) records
//     and logs whether it is personalised, from the consent last handed to the network.
// Rule: requests on the main thread, inside a running engine (the cards are scene objects).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/sdk/AdMediation.h"
#include "platform/sdk/SdkCallbackThread.h"

namespace engine {
class ServicesConfig;
}

namespace engine::sdk {

class LocalAdNetwork : public AdMediation {
 public:
  /// The services file's `ads` keys (assets/services.md).
  struct Settings {
    enum class Init { Ok, Never, Fail };
    Init init = Init::Ok;
    double fillRate = 1;
    double loadLatencySeconds = 1;
    int loadErrorCode = 204;
    double showFailureRate = 0;
    double adSeconds = 5;
    double closeAfterSeconds = 2;
    double refreshSeconds = 30;  // banner and MREC

    /// Unknown or mistyped values are reported (warning) and keep their default.
    static Settings FromConfig(const ServicesConfig& config);
  };

  /// One ad request as the network received it.
  struct Request {
    std::string format;  // "APPOPEN", "INTER", "REWARDED", "BANNER", "MREC"
    std::string adUnitId;
    bool personalised = true;
  };

  /// Error codes the network reports besides the configured load error.
  static constexpr int kNotInitialised = -5601;
  static constexpr int kNoNetwork = -1009;
  static constexpr int kAlreadyShowing = -23;
  static constexpr int kNotReady = -24;
  static constexpr int kShowFailed = -4205;

  LocalAdNetwork(Settings settings, std::uint64_t seed);
  ~LocalAdNetwork() override;

  void SetSdkKey(std::string_view key) override;
  void SetHasUserConsent(bool hasConsent) override;
  void InitializeSdk() override;

  bool IsAppOpenAdReady(std::string_view adUnitId) const override;
  void LoadAppOpenAd(std::string_view adUnitId) override;
  void ShowAppOpenAd(std::string_view adUnitId) override;
  bool IsInterstitialReady(std::string_view adUnitId) const override;
  void LoadInterstitial(std::string_view adUnitId) override;
  void ShowInterstitial(std::string_view adUnitId) override;
  bool IsRewardedAdReady(std::string_view adUnitId) const override;
  void LoadRewardedAd(std::string_view adUnitId) override;
  void ShowRewardedAd(std::string_view adUnitId) override;

  void CreateBanner(std::string_view adUnitId, AdViewPosition position) override;
  void SetBannerBackgroundColor(std::string_view adUnitId, Color color) override;
  void ShowBanner(std::string_view adUnitId) override;
  void HideBanner(std::string_view adUnitId) override;
  void CreateMRec(std::string_view adUnitId, AdViewPosition position) override;
  void CreateMRec(std::string_view adUnitId, float x, float y) override;
  void ShowMRec(std::string_view adUnitId) override;
  void HideMRec(std::string_view adUnitId) override;

  /// Every request so far, oldest first.
  const std::vector<Request>& Requests() const;

  class Network;  // the network's state, shared with its on-screen cards

 private:
  std::shared_ptr<Network> network_;
  SdkCallbackThread callbacks_;  // last: stopped before the network and the events go
};

}  // namespace engine::sdk
