// The doll being dressed, standing on the stage while the editor or the show dress-up is
// open, and gone while the player is in the room. On each change of screen it shows the
// whole edited doll again through the stage's doll builder, which then follows each edit.
#pragma once

#include "data/GameState.h"
#include "data/IGameStageChangeHandler.h"
#include "doll/DollBuilder.h"
#include "framework/NotificationHandlers.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

class StageDollView : public engine::Component,
                      public IGameStageChangeHandler,
                      public Kova::Utilities::HandlerHost {
 public:
  GameState* gameState = nullptr;
  engine::Ref<DollBuilder> builder;

  void OnScreenChange(const Kova::Utilities::Notification& notification) override;
  bool CallHandler(std::string_view handler, const Kova::Utilities::Notification& n) override {
    return CallStageHandler(handler, n);
  }
  void OnEnable() override;
};
