// Decides when the catalogue and saved-data loaders start and when the ads come alive:
// at once when remote configuration answers (either way), else after the fallback delay.
// Lives on the start-up scene only; the loaders it starts survive into the game scene.
#pragma once

#include <string_view>

#include "framework/NotificationHandlers.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/SceneObject.h"
#include "services/remoteconfig/IRemoteConfigEventObserver.h"
#include "startup/GameDataManager.h"
#include "startup/SoundManager.h"
#include "startup/UserDataManager.h"

class Bootstrap : public engine::Component,
                  public Kova::Utilities::HandlerHost,
                  public Kova::Firebase::RemoteConfig::IRemoteConfigEventObserver {
 public:
  engine::Ref<GameDataManager> gameDataManager;
  engine::Ref<UserDataManager> userDataManager;
  engine::Ref<Kova::Scripts::SoundManager> soundManager;
  /// Seconds of real time before the loaders start when remote configuration stays silent.
  int delayStart = 10;
  /// The hidden objects of the ads manager and the game's ad policy; showing them for the
  /// first time runs their loaders.
  engine::Ref<engine::SceneObject> adsManagerObject;
  engine::Ref<engine::SceneObject> adPolicyObject;

  void Awake() override;
  void Start() override;

  void OnRemoteConfigUpdated(const Kova::Utilities::Notification&) override;
  void OnRemoteConfigUnavailable(const Kova::Utilities::Notification&) override;
  void ActiveAds();

  bool CallHandler(std::string_view name, const Kova::Utilities::Notification& n) override;

 private:
  engine::Routine FirstFrame();
  void StartLoadersNow();
};
