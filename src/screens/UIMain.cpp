/*
 * Takes the player from the mode choice into dress-up or the show. Each mode hides this screen,
 * moves the shared game state to its stage and brings up the next screen, then counts the choice,
 * reports it to analytics and saves the player's data. Both need the manager and the save data,
 * and do nothing without them.
 */
#include "screens/UIMain.h"

#include "startup/TouchManager.h"
#include "ads/MySimpleAdController.h"
#include "platform/anim/FeedbackPlayer.h"
#include "platform/core/SceneObject.h"
#include "platform/storage/Prefs.h"
#include "screens/UIHome.h"
#include "screens/UIManager.h"
#include "services/analytics/GAManager.h"

using Kova::Firebase::Analytics::GAManager;

void UIMain::Awake() {
  if (!uiManager.get()) uiManager = UIManager::instance;
}

void UIMain::OnEnable() {
  if (auto* policy = Kova::AdsManager::MySimpleAdController::Find()) policy->ShowBanner(true);
  if (auto* entrance = sceneObject().GetComponent<engine::FeedbackPlayer>()) entrance->Play();
}

void UIMain::ModeDressUp() {
  UIManager* manager = uiManager.get();
  if (!manager || !userData) return;
  sceneObject().SetActive(false);
  // The home is enabled before the change, so it is already observing when Home is announced.
  if (UIHome* home = manager->UiHome.get()) home->sceneObject().SetActive(true);
  GameState& state = *userData->_gameState;
  state.ChangeScreen(GameScreen::Home);

  UserLog& log = userData->userInfo.log;
  // Tested before the increment, so the checkpoint is sent only for the first choice.
  if (log.count_choose_mode_dress == 0) GAManager::Checkpoint(userData->userInfo.checkpoint.choose_dress_up);
  ++log.count_choose_mode_dress;
  GAManager::SetUserProperty("count_open_dress", log.count_choose_mode_dress);
  GAManager::LogEvent("choose_dress_mode");
  userData->SaveUserData();
  if (!TouchManager::IsDone(1)) TouchManager::NextStep();

  // Until the first doll is saved, the dress-up mode opens straight on a new doll.
  if (!engine::Prefs::Main().HasKey(UserSaveData::TouchStep5Key)) {
    // The doll is created before the second change, since the stage redraws the edited doll when
    // DollBuild is announced.
    userData->CreateNewDoll();
    state.ChangeScreen(GameScreen::DollBuild);
  }
}

void UIMain::ModeShow() {
  UIManager* manager = uiManager.get();
  if (!manager || !userData) return;
  sceneObject().SetActive(false);
  userData->_gameState->ChangeScreen(GameScreen::Show);
  if (engine::SceneObject* themes = manager->uiSelectTheme.get()) themes->SetActive(true);

  UserLog& log = userData->userInfo.log;
  // As in dress-up, the old count decides: 0 sends the checkpoint, then becomes 1 and is saved.
  if (log.count_choose_mode_idol == 0) GAManager::Checkpoint(userData->userInfo.checkpoint.choose_idol_mode);
  ++log.count_choose_mode_idol;
  GAManager::SetUserProperty("count_open_show", log.count_choose_mode_idol);
  GAManager::LogEvent("choose_idol_mode");
  userData->SaveUserData();
  if (!TouchManager::IsDone(11)) TouchManager::NextStep();
}
