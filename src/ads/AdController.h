// The generic base of the game's ad policy: a single-instance component that observes the
// close and reward events of the ads framework (every full-screen kind's close) and answers the policy's questions (may an ad
// show now, show one for this placement). The concrete policy decides the timing.
// Rule: main thread only; reach the policy through T::Find() or T::Instance().
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ads/AdsManager.h"
#include "framework/SingletonComponent.h"
#include "framework/ads/IAdsManagerObserver.h"
#include "platform/core/Engine.h"
#include "platform/routine/Routine.h"

namespace Kova::AdsManager {

template <class T>
class AdController : public Utilities::SingletonComponent<T>, public IAdsManagerObserver {
 public:
  using Action = std::function<void()>;

  /// The events this policy observes on the ads center.
  std::vector<std::string> observerEvents;

  /// The live policy, or the one still hidden in a loaded scene; never creates one (the
  /// saved data asks for interstitials in runs that have no ads at all).
  static T* Find() {
    if (T* live = Utilities::SingletonComponent<T>::Existing()) return live;
    if (!engine::Engine::HasCurrent()) return nullptr;
    return engine::Engine::Current().Scenes().template FindObjectOfType<T>(true);
  }

  void Start() override { this->StartRoutine(FirstFrame()); }

  virtual bool CanShowAppOpenAd() = 0;
  void OnAppOpenAdClose(const Notification& n) override = 0;
  virtual bool CanShowInterAd() = 0;
  virtual bool ShowInterAd(const std::string& placement, Action preShowAction = {}) = 0;
  void OnInterAdClosed(const Notification& n) override = 0;
  virtual bool CanShowRewardedAd() = 0;
  virtual bool ShowRewardedAd(const std::string& placement, Action successAction, Action preShowAction = {}) = 0;
  void OnRewardedAdReceivedReward(const Notification& n) override = 0;
  void OnRewardedAdClosed(const Notification& n) override = 0;

 protected:
  /// Observes the close and reward events on the ads center.
  virtual engine::Routine FirstFrame() {
    for (auto name : {Events::OnAppOpenAdClose, Events::OnInterAdClosed, Events::OnRewardedAdReceivedReward,
                      Events::OnRewardedAdClosed})
      observerEvents.emplace_back(name);
    if (auto* center = AdsManager::NotificationCenter())
      for (const auto& name : observerEvents) center->AddObserver(this, name);
    co_return;
  }
};

}  // namespace Kova::AdsManager
