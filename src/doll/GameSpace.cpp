/*
 * Switches between the dressing and home spaces whenever the screen changes, reading the screen
 * from the game state and not from the notification.
 */
#include "doll/GameSpace.h"

#include "framework/NotificationCenter.h"
#include "platform/core/SceneObject.h"
#include "startup/GameDataManager.h"

void GameSpace::OnEnable() {
  Kova::Utilities::NotificationCenter::DefaultCenter()->AddObserver(this, GameState::OnScreenChangeEvent);
}

void GameSpace::Start() {
  if (!_gameState)
    if (GameDataManager* data = GameDataManager::Existing()) _gameState = &data->gameState;
}

void GameSpace::OnScreenChange(const Kova::Utilities::Notification&) {
  if (!_gameState) return;
  // The two dressing screens share one space, so moving from DollBuild to Show keeps it active and
  // applies the doll again.
  bool dressing = _gameState->screen == GameScreen::DollBuild || _gameState->screen == GameScreen::Show;
  if (dollBuildSpace) dollBuildSpace->SetActive(dressing);
  if (homeSpace) homeSpace->SetActive(_gameState->screen == GameScreen::Home);
  if (dressing)
    if (DollBuilder* builder = dollBuilder.get()) builder->InitDoll();
}
