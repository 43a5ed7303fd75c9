// Common ground of the ads tests: a manual-clock engine, the scripted ad service, a completed
// consent flow, and the ads manager's scene objects as the start-up scene makes them (its
// center, the manager on a hidden home, the mediation on a hidden child). A recorder lists
// every ad event delivered, with its data.
#pragma once

#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "ads/AdsManager.h"
#include "ads/MaxMediation.h"
#include "framework/NotificationCenter.h"
#include "framework/ads/IAdsManagerObserver.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/sdk/Sdk.h"
#include "platform/sdk/ServicesConfig.h"
#include "platform/storage/Prefs.h"
#include "services/consent/ConsentFlow.h"
#include "support/FakeAdMediation.h"
#include "support/FakeServiceSdks.h"
#include "support/TestEngine.h"

// Lists every ad event it hears, in delivery order.
class AdEventRecorder : public engine::Component, public Kova::Utilities::HandlerHost {
 public:
  struct Heard {
    std::string name;
    std::any data;
  };
  // Returns true for every name, so what gets recorded depends only on the names registered with
  // the center.
  bool CallHandler(std::string_view name, const Kova::Utilities::Notification& n) override {
    // The name is copied out of the view and the data is stored beside it, so both can be
    // inspected after delivery has ended.
    heard.push_back({std::string(name), n.data});
    if (sequence) sequence->push_back(std::string(name));
    return true;
  }
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (auto& h : heard) names.push_back(h.name);
    return names;
  }
  int Count(std::string_view name) const {
    int n = 0;
    // Each comparison adds 0 or 1: after events A, B, A the count for A is 2.
    for (auto& h : heard) n += h.name == name;
    return n;
  }
  // Gives the latest match, or null when none was heard. The pointer leads into heard, so another
  // delivered event can invalidate it; read it before stepping more frames.
  const Heard* Last(std::string_view name) const {
    for (auto it = heard.rbegin(); it != heard.rend(); ++it)
      if (it->name == name) return &*it;
    return nullptr;
  }
  std::vector<Heard> heard;
  std::vector<std::string>* sequence = nullptr;
};

class AdsFixture : public ::testing::Test {
 protected:
  using AdsManager = Kova::AdsManager::AdsManager;
  using Events = Kova::AdsManager::IAdsManagerObserver::Events;

  void SetUp() override {
    engine::Log::SetEchoToStderr(false);
    engine::Prefs::SetMain(engine::Prefs::InMemory());
    engine::ServicesConfig::SetMain(engine::ServicesConfig{});
    // Clears what an earlier test installed, and so has to come before the new fakes go in.
    engine::sdk::ResetAll();
    auto fake = std::make_unique<testing_support::FakeAdMediation>();
    // The raw pointer is taken before the move gives ownership away; it is usable only while the
    // fake stays installed.
    sdk = fake.get();
    engine::sdk::SetAdMediation(std::move(fake));
    auto fakeConsent = std::make_unique<testing_support::FakeConsent>();
    consent = fakeConsent.get();
    engine::sdk::SetConsent(std::move(fakeConsent));

    auto* centerObject = engine::SceneObject::Create("AdsNotificationCenter");
    center = centerObject->AddComponent<Kova::Utilities::NotificationCenter>();
    home = engine::SceneObject::Create("AdsManager");
    // Made inactive before the manager is added, so the mediation and the center are assigned
    // before a test shows it.
    home->SetActive(false);
    manager = home->AddComponent<AdsManager>();
    auto* mediationObject = engine::SceneObject::Create("MaxMediation", home);
    mediationObject->SetActive(false);
    mediation = mediationObject->AddComponent<Kova::AdsManager::MaxMediation>();
    manager->adsMediation = mediation;
    manager->_notificationCenter = center;
    recorder = engine::SceneObject::Create("Recorder")->AddComponent<AdEventRecorder>();
    // Subscribed while the manager is still hidden, so its ready event is recorded too. An event
    // missing from kAllEvents is not heard.
    for (auto name : kAllEvents) center->AddObserver(recorder, name);
  }
  void TearDown() override {
    engine::sdk::ResetAll();
    engine::Log::SetEchoToStderr(true);
  }

  // Sets the flag directly, so a test need not play through a consent form.
  void CompleteConsent() { Kova::ConsentFlow::ConsentFlow::Instance()->isCompleted = true; }

  /// Consent completed, the manager shown and the service initialised: "OnAdsManagerReady"
  /// has been delivered.
  void StartReady() {
    // Consent is in place before the manager first runs. One frame lets it start and ask for
    // initialisation, the fake then answers, and two more frames leave time for the answer to be
    // delivered.
    CompleteConsent();
    home->SetActive(true);
    test.Frames(1);
    sdk->FinishInitialization();
    test.Frames(2);
    // A failed ASSERT returns only from this helper; the calling test goes on unless it checks for
    // a fatal failure.
    ASSERT_TRUE(manager->isAdsReady);
  }

  /// Steps frames until the service has seen `call` `count` times; false after `limit` seconds.
  bool StepUntilCalled(const std::string& call, int count, double limit) {
    // The limit is in engine time, which advances with the frames stepped here, not with the wall
    // clock.
    const double end = engine::Time::time() + limit;
    // Tested before any frame, so a count already reached returns true at once. The count is a
    // total: after one load, waiting for the next means passing 2.
    while (sdk->Count(call) < count) {
      if (engine::Time::time() > end) return false;
      test.Frames(1);
    }
    return true;
  }

  static constexpr const char* kAllEvents[] = {
      "OnAdsManagerReady",        "OnAppOpenAdLoadFailed",     "OnAppOpenAdLoadSuccess",   "OnAppOpenAdShowFailed",
      "OnAppOpenAdShowSuccess",   "OnAppOpenAdClicked",        "OnAppOpenAdImpression",    "OnAppOpenAdClose",
      "OnInterAdCall",            "OnInterAdLoadFailed",       "OnInterAdLoadSuccess",     "OnInterAdShowFailed",
      "OnInterAdShowSuccess",     "OnInterAdClicked",          "OnInterAdClosed",          "OnInterAdImpression",
      "OnRewardedAdCall",         "OnRewardedAdLoadFailed",    "OnRewardedAdLoadSuccess",  "OnRewardedAdShowFailed",
      "OnRewardedAdShowSuccess",  "OnRewardedAdClicked",       "OnRewardedAdClosed",       "OnRewardedAdReceivedReward",
      "OnRewardedAdImpression",   "OnRewardedAdNotAvailable", "OnBannerAdLoadFailed",    "OnBannerAdLoadSuccess",
      "OnBannerAdClick",          "OnBannerAdImpression",     "OnMRecAdLoadFailed",       "OnMRecAdLoadSuccess",
      "OnMRecAdClick",            "OnMRecAdImpression"};

  // Declared first, so the engine exists before the log capture and the objects made in SetUp, and
  // is destroyed after the capture.
  testing_support::TestEngine test;
  engine::LogCapture log;
  testing_support::FakeAdMediation* sdk = nullptr;
  testing_support::FakeConsent* consent = nullptr;
  Kova::Utilities::NotificationCenter* center = nullptr;
  engine::SceneObject* home = nullptr;
  AdsManager* manager = nullptr;
  Kova::AdsManager::MaxMediation* mediation = nullptr;
  AdEventRecorder* recorder = nullptr;
};
