/*
 * Runs the home interface: which objects each game screen shows, saving the doll and leaving for
 * the mode choice. OnEnable and the screen-change notification both go through ShowObjectsOf, so
 * the objects follow the game state whether the change came before or after this was enabled.
 * Leaving may first pass through a confirmation, but it ends in ShowPanelChooseMode.
 */
#include "screens/UIHome.h"

#include "startup/SoundManager.h"
#include "startup/TouchManager.h"
#include "ads/MySimpleAdController.h"
#include "doll/LockRule.h"
#include "framework/GameSettings.h"
#include "framework/NotificationCenter.h"
#include "platform/anim/FeedbackPlayer.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "screens/UIManager.h"

void UIHome::Awake() {
  // A manager set beforehand is kept; the scene is searched only when there is none.
  if (!UiManager.get()) UiManager = engine::Engine::Current().Scenes().FindObjectOfType<UIManager>(true);
}

bool UIHome::CallHandler(std::string_view handler, const Kova::Utilities::Notification& n) {
  return CallStageHandler(handler, n);
}

void UIHome::OnEnable() {
  Kova::Utilities::NotificationCenter::DefaultCenter()->AddObserver(this, GameState::OnScreenChangeEvent);
  // Shown before the change it was opened for is announced: show the stage as it stands.
  if (gameState) ShowObjectsOf(gameState->screen);
  // One ad format is requested per opening, the banner or the MRec, and nothing when there is no
  // ad controller.
  if (auto* policy = Kova::AdsManager::MySimpleAdController::Find()) {
    if (showBanner) {
      policy->ShowBanner(true);
    } else {
      policy->ShowMRec(true);
    }
  }
  if (auto* entrance = sceneObject().GetComponent<engine::FeedbackPlayer>()) entrance->Play();
}

void UIHome::Start() {
  const Kova::GameSettings& settings = Kova::GameSettings::Instance();
  if (engine::SceneObject* online = btnOnlineReward.get()) online->SetActive(settings.OnlineRewardEnable);
  if (engine::SceneObject* daily = btnDailyReward.get()) daily->SetActive(settings.DailyRewardEnable);
}

void UIHome::OnScreenChange(const Kova::Utilities::Notification&) {
  if (gameState) ShowObjectsOf(gameState->screen);
}

void UIHome::ShowObjectsOf(GameScreen screen) {
  auto show = [](const std::vector<engine::Ref<engine::SceneObject>>& objects, bool shown) {
    for (const auto& ref : objects)
      if (engine::SceneObject* object = ref.get()) object->SetActive(shown);
  };
  // Each list is switched in turn, so an object must sit in one list only: listed for both Home
  // and Show, it would be turned on here and off again by the last call. A screen other than these
  // three hides all the lists.
  show(homeOnlyUIObjects, screen == GameScreen::Home);
  show(dollBuilderOnlyUIObjects, screen == GameScreen::DollBuild);
  show(showBuilderOnlyUIObjects, screen == GameScreen::Show);
}

void UIHome::SaveCurrentDoll() {
  if (!userSaveData) return;
  // A gift pack tried on dresses her in items still in their pack: she is saved without them.
  const int takenOff =
      userSaveData->dressDb ? lock_rule::TakeOffNotOwned(*userSaveData, *userSaveData->dressDb, userSaveData->currentDoll)
                            : 0;
  userSaveData->SaveCurrentDoll();
  Kova::Scripts::SoundManager::PlaySfx(Sfx::Save);
  if (takenOff > 0)
    if (UIManager* manager = UiManager.get()) manager->ShowPopupNotOwned();
}

void UIHome::LeaveForPanelChooseMode() {
  UIManager* manager = UiManager.get();
  // Only the doll editor asks before leaving; from other screens, or without a manager to ask
  // through, the panel opens directly.
  if (manager && gameState && gameState->screen == GameScreen::DollBuild) {
    engine::Ref<UIHome> self(this);
    // The popup may outlive this object, so the confirmation holds a weak reference and does
    // nothing once the object is gone.
    return manager->ShowPopupCloseConfirm([self] {
      if (UIHome* home = self.get()) home->ShowPanelChooseMode();
    });
  }
  ShowPanelChooseMode();
}

void UIHome::ShowPanelChooseMode() {
  // A running tutorial is stopped first, before the interface it belongs with is hidden.
  if (TouchManager* tutorial = TouchManager::instance.get()) tutorial->StopToturial();
  sceneObject().SetActive(false);
  if (UIManager* manager = UiManager.get()) manager->ShowUiMain();
  if (auto* policy = Kova::AdsManager::MySimpleAdController::Find()) policy->ShowInterAd("ShowPanelChooseMode");
}
