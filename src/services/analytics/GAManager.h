// The game's only door to analytics. Screens call the class-level operations to report
// actions, checkpoints and user properties; the ad-event handlers call the instance
// operations with the data of the ads framework's events. Readiness rule: events without
// parameters, list-form events and user properties are sent only while
// FirebaseManager::IsInitialized; single-parameter events are sent regardless.
// It observes the ads manager's center from its first frame and reports every ad call,
// load, show, click, error, reward and revenue impression. Main thread only.
#pragma once

#include <any>
#include <cstdint>
#include <string_view>
#include <vector>

#include "framework/SingletonComponent.h"
#include "framework/ads/IAdsManagerObserver.h"
#include "platform/sdk/Analytics.h"

namespace Kova::Firebase::Analytics {

class GAManager : public Utilities::SingletonComponent<GAManager>, public AdsManager::IAdsManagerObserver {
 public:
  using Parameter = engine::sdk::AnalyticsParameter;

  static void LogEvent(std::string_view eventName);
  static void LogEvent(std::string_view eventName, std::string_view parameterName, std::string_view value);
  static void LogEvent(std::string_view eventName, std::string_view parameterName, std::int32_t value);
  static void LogEvent(std::string_view eventName, std::string_view parameterName, std::int64_t value);
  static void LogEvent(std::string_view eventName, std::string_view parameterName, double value);
  static void LogEvent(std::string_view eventName, const std::vector<Parameter>& parameters);

  /// "checkpoint_PP_CC": path and number as decimal, left-padded with "0" to two characters.
  static void Checkpoint(std::int32_t number);
  static void Checkpoint(std::int32_t path, std::int32_t number);

  static void SetUserProperty(std::string_view name, std::string_view value);
  /// Keeps a text literal from choosing the flag overload.
  static void SetUserProperty(std::string_view name, const char* value) {
    SetUserProperty(name, std::string_view(value));
  }
  static void SetUserProperty(std::string_view name, std::int32_t value);
  static void SetUserProperty(std::string_view name, std::int64_t value);
  /// "True" or "False".
  static void SetUserProperty(std::string_view name, bool value);

  static void VirtualCurrencyEarn(std::string_view currencyName, double amount, std::string_view source);
  static void VirtualCurrencySpent(std::string_view currencyName, double amount, std::string_view itemName);

  /// `data` is the ad event's data: an AdsManager::AdReportInfo (by value), or for call
  /// events the placement text (std::string). Missing fields are sent empty.
  void LogCustomAdImpression(std::string_view eventName, const std::any& data);
  void LogAdImpression(const std::any& data);
  void LogAdEvent(std::string_view eventName, const std::any& data);
  void LogAdCallEvent(std::string_view eventName, const std::any& data);
  void LogAdError(std::string_view eventName, const std::any& data);

  /// Registers for the reported ad events on the ads manager's center.
  void Start() override;

  void OnAppOpenAdImpression(const Notification& n) override;
  void OnBannerAdImpression(const Notification& n) override;
  void OnInterAdCall(const Notification& n) override;
  void OnInterAdLoadSuccess(const Notification& n) override;
  void OnInterAdLoadFailed(const Notification& n) override;
  void OnInterAdShowSuccess(const Notification& n) override;
  void OnInterAdClicked(const Notification& n) override;
  void OnInterAdShowFailed(const Notification& n) override;
  void OnInterAdImpression(const Notification& n) override;
  void OnMRecAdImpression(const Notification& n) override;
  void OnRewardedAdCall(const Notification& n) override;
  void OnRewardedAdLoadSuccess(const Notification& n) override;
  void OnRewardedAdLoadFailed(const Notification& n) override;
  void OnRewardedAdShowSuccess(const Notification& n) override;
  void OnRewardedAdClicked(const Notification& n) override;
  void OnRewardedAdShowFailed(const Notification& n) override;
  void OnRewardedAdReceivedReward(const Notification& n) override;
  void OnRewardedAdImpression(const Notification& n) override;
  void OnNativeAdLoadFailed(const Notification& n) override;
  void OnNativeAdLoadSuccess(const Notification& n) override;
  void OnNativeAdImpression(const Notification& n) override;
};

}  // namespace Kova::Firebase::Analytics
