/*
 * Keeps the holder's children in step with the stage: each announced change destroys them on Home
 * and otherwise calls `draw` with the edited doll, if one was set.
 */
#include "screens/StageDollSketch.h"

#include "framework/NotificationCenter.h"
#include "platform/core/SceneObject.h"

void StageDollSketch::OnEnable() {
  Kova::Utilities::NotificationCenter::DefaultCenter()->AddObserver(this, GameState::OnScreenChangeEvent);
}

void StageDollSketch::OnScreenChange(const Kova::Utilities::Notification&) {
  if (!gameState || !userSaveData) return;
  if (gameState->screen == GameScreen::Home) {
    for (engine::SceneObject* child : sceneObject().Children()) engine::Destroy(child);
  } else if (draw) {
    draw(sceneObject(), userSaveData->currentDoll);
  }
}
