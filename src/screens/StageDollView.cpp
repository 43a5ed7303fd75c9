/*
 * Switches the doll builder's object on for every screen but Home, and activates it before
 * `InitDoll` builds the doll again; without a builder nothing happens.
 */
#include "screens/StageDollView.h"

#include "framework/NotificationCenter.h"
#include "platform/core/SceneObject.h"

void StageDollView::OnEnable() {
  Kova::Utilities::NotificationCenter::DefaultCenter()->AddObserver(this, GameState::OnScreenChangeEvent);
}

void StageDollView::OnScreenChange(const Kova::Utilities::Notification&) {
  DollBuilder* stage = builder.get();
  if (!gameState || !stage) return;
  const bool dressing = gameState->screen != GameScreen::Home;
  stage->sceneObject().SetActive(dressing);
  if (dressing) stage->InitDoll();
}
