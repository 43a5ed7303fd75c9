// The stage: shows the home room's space at home and the dress-up space in the doll editor
// and the show, and shows the whole edited doll each time a dress-up screen opens.
// Rule: the spaces follow the game state's screen, nothing else.
#pragma once

#include "data/GameState.h"
#include "data/IGameStageChangeHandler.h"
#include "doll/DollBuilder.h"
#include "framework/NotificationHandlers.h"
#include "platform/core/Component.h"

class GameSpace : public engine::Component, public IGameStageChangeHandler, public Kova::Utilities::HandlerHost {
 public:
  GameState* _gameState = nullptr;
  engine::Ref<engine::SceneObject> homeSpace;
  engine::Ref<engine::SceneObject> dollBuildSpace;
  engine::Ref<DollBuilder> dollBuilder;

  void OnEnable() override;
  void Start() override;
  void OnScreenChange(const Kova::Utilities::Notification&) override;
  bool CallHandler(std::string_view handler, const Kova::Utilities::Notification& n) override {
    return CallStageHandler(handler, n);
  }
};
