// The loading screen: a bar that moves toward a target made of 20 per start-up step (the
// screen itself, remote configuration answered, catalogues ready, player data ready, ads
// ready) and, at 100 and no sooner than 1.5 s after it appeared, loads the scene "Game".
// Each step counts once. A step that can never come is given up, so the player always
// reaches the game: remote configuration once the data has loaded without it (only the
// fallback start does that), the ads a fixed time after the consent flow has completed (or
// its dialog was closed without an answer that allows ads). The screen stays while the
// consent dialog is open. A catalogue that cannot be read shows a clear error instead of a
// bar that never fills.
#pragma once

#include <string>
#include <string_view>

#include "framework/NotificationCenter.h"
#include "framework/NotificationHandlers.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/SceneManager.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "services/remoteconfig/IRemoteConfigEventObserver.h"
#include "startup/ConsentDialog.h"

class UILoading : public engine::Component,
                  public Kova::Utilities::HandlerHost,
                  public Kova::Firebase::RemoteConfig::IRemoteConfigEventObserver {
 public:
  static constexpr std::string_view GameSceneName = "Game";
  static constexpr float StepPercent = 20;
  /// The scene load never starts sooner than this after the screen appeared (game time).
  static constexpr double MinimumShowSeconds = 1.5;

  engine::Ref<engine::Slider> progressBar;
  int progressBarSpeed = 80;  // percent per second
  float progressPercent = 0;
  float newProgressPercent = 0;
  bool isLoadingScene = false;
  engine::Ref<engine::Text> loadingText;
  double startTime = 0;

  /// The ads manager's own center, where "OnAdsManagerReady" is posted; empty while the
  /// game has no ads manager.
  engine::Ref<Kova::Utilities::NotificationCenter> adsCenter;
  /// Real seconds to wait for the ads once the consent flow has completed.
  double adsReadyTimeout = 3;
  /// The consent dialog; while it shows a form the game scene is not loaded.
  engine::Ref<ConsentDialog> consentDialog;
  /// Shown, with the reason in errorText, when the catalogues cannot be read.
  engine::Ref<engine::SceneObject> errorPanel;
  engine::Ref<engine::Text> errorText;

  void Awake() override;
  void Start() override;
  void Update() override;

  void UpdateLoadingProgress();
  void OnRemoteConfigUpdated(const Kova::Utilities::Notification&) override;
  void OnRemoteConfigUnavailable(const Kova::Utilities::Notification&) override;
  void OnGameDataManagerReady(const Kova::Utilities::Notification&);
  /// The catalogue loader stopped; the data is the catalogue that could not be read.
  void OnGameDataManagerFailed(const Kova::Utilities::Notification&);
  void OnUserDataManagerReady(const Kova::Utilities::Notification&);
  void OnAdsManagerReady(const Kova::Utilities::Notification&);

  bool CallHandler(std::string_view name, const Kova::Utilities::Notification& n) override;

 private:
  enum Step { kRemoteConfig, kGameData, kUserData, kAds, kStepCount };

  void Report(Step step);
  // The answer counts at the dispatcher's next drain, after whatever the answer started.
  void ReportRemoteConfigNextDrain();
  void GiveUpStepsThatCannotCome();
  void ShowLoadError(const std::string& catalogue);
  engine::Routine LoadGameScene();

  bool ConsentDialogOpen() const;
  /// Notes when the consent question was settled: the flow completed, or its dialog closed.
  void WatchConsent();

  bool reported_[kStepCount] = {};
  double dataReadyAt_ = -1;  // real time when both loaders had reported
  double consentSettledAt_ = -1;
  bool sawConsentDialog_ = false;
  bool errorShown_ = false;
};
