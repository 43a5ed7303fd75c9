// The doll being dressed, standing on the stage while the editor or the show dress-up is
// open, and gone in the room. Redrawn from the edited doll at each change of screen.
// Rule: `draw` shows a doll under a holder (set by the scene); the skeletal doll takes its
// place once the stage has one.
#pragma once

#include <functional>

#include "data/GameState.h"
#include "data/IGameStageChangeHandler.h"
#include "data/UserSaveData.h"
#include "framework/NotificationHandlers.h"
#include "platform/core/Component.h"

class StageDollSketch : public engine::Component,
                        public IGameStageChangeHandler,
                        public Kova::Utilities::HandlerHost {
 public:
  GameState* gameState = nullptr;
  UserSaveData* userSaveData = nullptr;
  std::function<void(engine::SceneObject& holder, const DollData& doll)> draw;

  void OnScreenChange(const Kova::Utilities::Notification& notification) override;
  bool CallHandler(std::string_view handler, const Kova::Utilities::Notification& n) override {
    return CallStageHandler(handler, n);
  }
  void OnEnable() override;
};
