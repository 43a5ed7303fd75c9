/*
 * Turns start-up events into a target percentage and moves the displayed percentage after it frame
 * by frame. Notifications arrive through CallHandler, which picks the handler by name; the
 * handlers lead to Report, which raises the target, or to ShowLoadError, which ends Update's work
 * for good. Update starts the scene load when the target, not the bar, reaches 100, so the bar can
 * still be filling while the load begins. The waits on consent and data are measured in real time,
 * the minimum display time in game time.
 */
#include "startup/UILoading.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "framework/MainThreadDispatcher.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "services/consent/ConsentFlow.h"
#include "framework/ads/IAdsManagerObserver.h"
#include "startup/GameDataManager.h"
#include "startup/UserDataManager.h"

using RemoteConfigEvents = Kova::Firebase::RemoteConfig::IRemoteConfigEventObserver::Events;
using AdsEvents = Kova::AdsManager::IAdsManagerObserver::Events;

void UILoading::Awake() {
  newProgressPercent = 0;
  auto* center = Kova::Utilities::NotificationCenter::DefaultCenter();
  center->AddObserver(this, RemoteConfigEvents::OnRemoteConfigUnavailable);
  center->AddObserver(this, RemoteConfigEvents::OnRemoteConfigUpdated);
  center->AddObserver(this, GameDataManager::ReadyEvent);
  center->AddObserver(this, GameDataManager::FailedEvent);
  center->AddObserver(this, UserDataManager::ReadyEvent);
  if (auto* ads = adsCenter.get()) ads->AddObserver(this, AdsEvents::OnAdsManagerReady);
  newProgressPercent += StepPercent;  // the loading screen itself
}

void UILoading::Start() {
  startTime = engine::Time::time();
  progressPercent = 0;
  UpdateLoadingProgress();
}

void UILoading::Update() {
  if (errorShown_) return;
  // Runs before the give-up check, which reads the consent time set here.
  WatchConsent();
  GiveUpStepsThatCannotCome();
  if (newProgressPercent > progressPercent) UpdateLoadingProgress();
  if (newProgressPercent >= 100 && !isLoadingScene) StartRoutine(LoadGameScene());
}

bool UILoading::ConsentDialogOpen() const {
  auto* dialog = consentDialog.get();
  return dialog && dialog->IsShowing();
}

void UILoading::WatchConsent() {
  if (ConsentDialogOpen()) sawConsentDialog_ = true;
  // The first settled time is kept, so opening the dialog again later does not restart the ads
  // timeout.
  if (consentSettledAt_ >= 0) return;
  // A dialog closed without an answer that allows ads leaves the flow incomplete for this
  // run; the ads will not come then either.
  if (Kova::ConsentFlow::ConsentFlow::ConsentFlowCompleted() || (sawConsentDialog_ && !ConsentDialogOpen()))
    consentSettledAt_ = engine::Time::realtimeSinceStartup();
}

void UILoading::UpdateLoadingProgress() {
  // At the default 80 percent per second, one step of 20 takes about a quarter of a second. The
  // last frame may overshoot the target, so the bar and the label are both capped at 100.
  progressPercent += static_cast<float>(engine::Time::deltaTime()) * progressBarSpeed;
  if (auto* bar = progressBar.get()) bar->SetValueWithoutNotify(std::min(progressPercent, 100.0f) / 100.0f);
  // Rounded down, so 99.9 still reads 99% and 100% appears only with a full bar.
  int shown = std::min(100, static_cast<int>(std::floor(progressPercent)));
  if (auto* label = loadingText.get()) label->text = std::to_string(shown) + "%";
}

void UILoading::Report(Step step) {
  // A step reports once: a second remote-configuration answer must not stand in for data
  // that has not loaded yet.
  if (reported_[step]) return;
  reported_[step] = true;
  newProgressPercent += StepPercent;
  // A remote configuration or ads report arriving after both data steps passes the first two tests
  // as well; the last test keeps the original time.
  if (reported_[kGameData] && reported_[kUserData] && dataReadyAt_ < 0)
    dataReadyAt_ = engine::Time::realtimeSinceStartup();
}

void UILoading::GiveUpStepsThatCannotCome() {
  if (dataReadyAt_ < 0) return;
  // The loaders start only on a remote-configuration answer or at the fallback start, so
  // data without that answer means the fallback ran: the answer is not coming in time.
  if (!reported_[kRemoteConfig]) {
    engine::Log::Warning("UILoading: gave up waiting for remote configuration; going on with the built-in settings");
    Report(kRemoteConfig);
  }
  // With consent settled at 4 s and the default limit of 3, the ads are given up from 7 s on, or
  // at 9 s if the data was ready only then. A ready event after that is ignored by Report.
  if (!reported_[kAds] && consentSettledAt_ >= 0 &&
      engine::Time::realtimeSinceStartup() - consentSettledAt_ >= adsReadyTimeout) {
    engine::Log::Warning("UILoading: gave up waiting for the ads manager; going on without ads");
    Report(kAds);
  }
}

void UILoading::ShowLoadError(const std::string& catalogue) {
  // The first failure stays on screen; a later one does not replace its text.
  if (errorShown_) return;
  errorShown_ = true;
  engine::Log::Error("UILoading: the game cannot start: the catalogue \"" + catalogue + "\" could not be read");
  if (auto* text = errorText.get())
    text->text = "Pinafore could not read its content (" + catalogue + ").\nPlease reinstall the game. Your dolls are safe.";
  if (auto* panel = errorPanel.get()) panel->SetActive(true);
}

engine::Routine UILoading::LoadGameScene() {
  isLoadingScene = true;
  // Waits the full 1.5 s, not the remainder: a target reached 1 s in lets the load start at 2.5 s
  // at the earliest, while one reached at 1.6 s does not wait here.
  if (engine::Time::time() - startTime < MinimumShowSeconds) co_await engine::WaitForSeconds{MinimumShowSeconds};
  // The game scene never loads behind an open consent form (the privacy options included).
  engine::WaitUntil consentAnswered{[this] { return !ConsentDialogOpen(); }};
  co_await consentAnswered;
  auto load = engine::Engine::Current().Scenes().LoadSceneAsync(std::string(GameSceneName));
  if (!load) co_return;
  // This screen goes with the start-up scene when the load completes, ending the wait.
  engine::WaitUntil loadedAndFull{[this, load] { return load->isDone && progressPercent >= 100; }};
  co_await loadedAndFull;
}

void UILoading::OnRemoteConfigUnavailable(const Kova::Utilities::Notification&) {
  engine::Log::Info("UILoading: OnRemoteConfigUnavailable");
  ReportRemoteConfigNextDrain();
}

void UILoading::OnRemoteConfigUpdated(const Kova::Utilities::Notification&) {
  engine::Log::Info("UILoading: OnRemoteConfigUpdated");
  ReportRemoteConfigNextDrain();
}

void UILoading::ReportRemoteConfigNextDrain() {
  // The queued call may run after this screen is destroyed; the Ref then reads empty, where a
  // captured this would dangle.
  engine::Ref<UILoading> self(this);
  Kova::Utilities::MainThreadDispatcher::RunOnMainThread([self] {
    if (auto* s = self.get()) s->Report(kRemoteConfig);
  });
}

void UILoading::OnGameDataManagerReady(const Kova::Utilities::Notification&) {
  engine::Log::Info("UILoading: OnGameDataManagerReady");
  Report(kGameData);
}

void UILoading::OnGameDataManagerFailed(const Kova::Utilities::Notification& n) {
  const std::string* catalogue = n.Data<std::string>();
  // When the notification yields no catalogue name, the error is still shown, with a question mark
  // in its place.
  ShowLoadError(catalogue ? *catalogue : std::string("?"));
}

void UILoading::OnUserDataManagerReady(const Kova::Utilities::Notification&) {
  engine::Log::Info("UILoading: OnUserDataManagerReady");
  Report(kUserData);
}

void UILoading::OnAdsManagerReady(const Kova::Utilities::Notification&) {
  engine::Log::Info("UILoading: OnAdsManagerReady");
  Report(kAds);
}

bool UILoading::CallHandler(std::string_view name, const Kova::Utilities::Notification& n) {
  // Built on the first call and then reused. Each name observed in Awake needs a row here to reach
  // its handler.
  static const Kova::Utilities::HandlerTable<UILoading> table{
      {RemoteConfigEvents::OnRemoteConfigUpdated, &UILoading::OnRemoteConfigUpdated},
      {RemoteConfigEvents::OnRemoteConfigUnavailable, &UILoading::OnRemoteConfigUnavailable},
      {GameDataManager::ReadyEvent, &UILoading::OnGameDataManagerReady},
      {GameDataManager::FailedEvent, &UILoading::OnGameDataManagerFailed},
      {UserDataManager::ReadyEvent, &UILoading::OnUserDataManagerReady},
      {AdsEvents::OnAdsManagerReady, &UILoading::OnAdsManagerReady}};
  return table.Call(*this, name, n);
}
