// Scripted stand-ins of the service SDKs for tests: the dependency check, remote config and
// consent hold their callbacks until the test answers them; analytics and attribution record
// every call. Install them with engine::sdk::Set...(std::make_unique<...>()) and keep the raw
// pointer to script them; engine::sdk::ResetAll() drops them.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/core/MainQueue.h"
#include "platform/sdk/Analytics.h"
#include "platform/sdk/Attribution.h"
#include "platform/sdk/Consent.h"
#include "platform/sdk/DependencyCheck.h"
#include "platform/sdk/RemoteConfig.h"

namespace testing_support {

class FakeDependencyCheck : public engine::sdk::DependencyCheck {
 public:
  void CheckAndFixDependencies(Done done) override { pending = std::move(done); }
  /// Answers the pending check (as the service does, on the main thread).
  void Answer(engine::sdk::DependencyStatus status) {
    auto done = std::exchange(pending, nullptr);
    if (done) done(status);
  }
  Done pending;
};

/// Remote config whose answers the test gives: values by key with their source, the fetch
/// information, and when each pending task ends.
class FakeRemoteConfig : public engine::sdk::RemoteConfig {
 public:
  void SetDefaults(std::map<std::string, std::string> d, Done done) override {
    defaults = std::move(d);
    engine::MainQueue::Post(std::move(done));
  }
  void Fetch(double cacheExpirationSeconds, FetchDone done) override {
    lastCacheExpiration = cacheExpirationSeconds;
    ++fetches;
    pendingFetch = std::move(done);
  }
  engine::sdk::ConfigInfo Info() const override { return info; }
  void Activate(ActivateDone done) override {
    ++activations;
    engine::MainQueue::Post([done = std::move(done)] { done(true); });
  }
  engine::sdk::ConfigValue GetValue(std::string_view key) const override {
    if (auto it = values.find(std::string(key)); it != values.end()) return it->second;
    if (auto it = defaults.find(std::string(key)); it != defaults.end())
      return {engine::sdk::ValueSource::Default, it->second};
    return {};
  }
  int AddUpdateListener(UpdateListener l) override {
    listener = std::move(l);
    return 1;
  }
  void RemoveUpdateListener(int) override { listener = nullptr; }

  /// Ends the pending fetch from a worker thread, as a phone SDK does.
  void EndFetchOnWorkerThread(engine::sdk::TaskEnd end) {
    auto done = std::exchange(pendingFetch, nullptr);
    std::thread([&] { done(end); }).join();
  }

  std::map<std::string, std::string> defaults;
  std::map<std::string, engine::sdk::ConfigValue> values;
  engine::sdk::ConfigInfo info;
  FetchDone pendingFetch;
  UpdateListener listener;
  double lastCacheExpiration = -1;
  int fetches = 0;
  int activations = 0;
};

/// Consent whose answers the test scripts; every callback comes from a worker thread, so a
/// caller that forgets to hand it to the main thread is caught.
class FakeConsent : public engine::sdk::Consent {
 public:
  void RequestConsentInfoUpdate(const engine::sdk::ConsentRequestParameters& p, Done done) override {
    lastParameters = p;
    pendingUpdate = std::move(done);
  }
  engine::sdk::ConsentStatus GetConsentStatus() const override { return status; }
  bool CanRequestAds() const override { return canRequestAds; }
  bool CanShowPersonalizedAds() const override { return canShowPersonalizedAds; }
  void LoadAndShowConsentFormIfRequired(Done dismissed) override { pendingForm = std::move(dismissed); }
  engine::sdk::PrivacyOptionsRequirementStatus GetPrivacyOptionsRequirementStatus() const override {
    return privacy;
  }
  void ShowPrivacyOptionsForm(Done done) override { pendingPrivacy = std::move(done); }

  static void Answer(Done& pending, std::optional<engine::sdk::ConsentError> error) {
    auto done = std::exchange(pending, nullptr);
    if (done) std::thread([&] { done(error); }).join();
  }

  engine::sdk::ConsentStatus status = engine::sdk::ConsentStatus::NotRequired;
  bool canRequestAds = true;
  bool canShowPersonalizedAds = true;
  engine::sdk::PrivacyOptionsRequirementStatus privacy = engine::sdk::PrivacyOptionsRequirementStatus::NotRequired;
  std::optional<engine::sdk::ConsentRequestParameters> lastParameters;
  Done pendingUpdate;
  Done pendingForm;
  Done pendingPrivacy;
};

class FakeAnalytics : public engine::sdk::Analytics {
 public:
  struct Event {
    std::string name;
    std::vector<engine::sdk::AnalyticsParameter> parameters;
  };
  void LogEvent(std::string_view name, const std::vector<engine::sdk::AnalyticsParameter>& p) override {
    events.push_back({std::string(name), p});
  }
  void SetUserProperty(std::string_view name, std::string_view value) override {
    properties.emplace_back(std::string(name), std::string(value));
  }
  std::vector<std::string> EventNames() const {
    std::vector<std::string> names;
    for (auto& e : events) names.push_back(e.name);
    return names;
  }
  std::vector<Event> events;
  std::vector<std::pair<std::string, std::string>> properties;
};

class FakeAttribution : public engine::sdk::Attribution {
 public:
  void Start(std::string_view, std::string_view) override { ++calls; }
  void SendEvent(std::string_view, const Values&) override { ++calls; }
  void LogAdRevenue(std::string_view, std::string_view, double, const Values&) override { ++calls; }
  int calls = 0;
};

}  // namespace testing_support
