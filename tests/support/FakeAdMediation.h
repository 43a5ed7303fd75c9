// A scripted ad-mediation service for tests: it records every request ("LoadInterstitial
// INTER"), answers readiness from `ready`, and fires nothing by itself; the test fires the
// service's events, from a worker thread (OnWorker) as a phone SDK may.
// Install with engine::sdk::SetAdMediation(std::make_unique<FakeAdMediation>()).
#pragma once

#include <algorithm>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "platform/sdk/AdMediation.h"

namespace testing_support {

// Collects what the code under test asks of the ad service and lets the test decide what it sees.
// Most requests pass through Record into one ordered list that Count searches, while a few
// arguments also land in public fields to read directly. Readiness answers come from a set the
// test fills, and nothing here changes that set. No request leads to an event by itself: the test
// fires one, and OnWorker joins its thread, so the event has been delivered when the call returns.
class FakeAdMediation : public engine::sdk::AdMediation {
 public:
  void SetSdkKey(std::string_view key) override { Record("SetSdkKey", key); }
  // Kept as a flag only; a consent change leaves no entry in `calls`.
  void SetHasUserConsent(bool consent) override { hasUserConsent = consent; }
  void InitializeSdk() override { Record("InitializeSdk", ""); }

  // App-open, interstitial and rewarded units share one `ready` set, so a unit id placed there is
  // ready for whichever format asks. Showing an ad does not take it out.
  bool IsAppOpenAdReady(std::string_view unit) const override { return ready.contains(std::string(unit)); }
  void LoadAppOpenAd(std::string_view unit) override { Record("LoadAppOpenAd", unit); }
  void ShowAppOpenAd(std::string_view unit) override { Record("ShowAppOpenAd", unit); }
  bool IsInterstitialReady(std::string_view unit) const override { return ready.contains(std::string(unit)); }
  void LoadInterstitial(std::string_view unit) override { Record("LoadInterstitial", unit); }
  void ShowInterstitial(std::string_view unit) override { Record("ShowInterstitial", unit); }
  bool IsRewardedAdReady(std::string_view unit) const override { return ready.contains(std::string(unit)); }
  void LoadRewardedAd(std::string_view unit) override { Record("LoadRewardedAd", unit); }
  void ShowRewardedAd(std::string_view unit) override { Record("ShowRewardedAd", unit); }

  void CreateBanner(std::string_view unit, engine::sdk::AdViewPosition) override { Record("CreateBanner", unit); }
  void SetBannerBackgroundColor(std::string_view unit, engine::Color color) override {
    bannerBackground = color;
    Record("SetBannerBackgroundColor", unit);
  }
  void ShowBanner(std::string_view unit) override { Record("ShowBanner", unit); }
  void HideBanner(std::string_view unit) override { Record("HideBanner", unit); }
  void CreateMRec(std::string_view unit, engine::sdk::AdViewPosition position) override {
    mrecPosition = position;
    Record("CreateMRec", unit);
  }
  // Recorded as "CreateMRecAt", so a test can tell this overload from the one that takes a
  // position.
  void CreateMRec(std::string_view unit, float x, float y) override {
    mrecAt = {x, y};
    Record("CreateMRecAt", unit);
  }
  void ShowMRec(std::string_view unit) override { Record("ShowMRec", unit); }
  void HideMRec(std::string_view unit) override { Record("HideMRec", unit); }

  /// Runs `fire` on a worker thread and waits for it to end.
  static void OnWorker(const std::function<void()>& fire) { std::thread(fire).join(); }
  void FinishInitialization() {
    OnWorker([this] { OnSdkInitializedEvent.Fire({true}); });
  }

  // Compares whole entries: "LoadInterstitial INTER" matches only that unit, and a bare
  // "LoadInterstitial" does not match it.
  int Count(std::string_view call) const {
    return static_cast<int>(std::count(calls.begin(), calls.end(), std::string(call)));
  }

  std::vector<std::string> calls;
  std::set<std::string> ready;
  bool hasUserConsent = false;
  engine::Color bannerBackground;
  // Stays at -1, -1 until the overload with coordinates is called.
  std::pair<float, float> mrecAt{-1, -1};
  std::optional<engine::sdk::AdViewPosition> mrecPosition;

 private:
  // An empty unit adds no trailing space, so InitializeSdk is recorded as just "InitializeSdk".
  void Record(std::string_view what, std::string_view unit) {
    calls.push_back(unit.empty() ? std::string(what) : std::string(what) + " " + std::string(unit));
  }
};

}  // namespace testing_support
