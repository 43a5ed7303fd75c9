// The show stage's backdrop: while a show is dressed the stage background shows the drawn
// theme's stage picture instead of the background the player chose, and the player's own
// comes back when the game leaves the show dress-up. On the dress-up stage's background; set
// by the theme screen (a draw or a play again).
// Rule: the player's chosen background is never changed, only covered for the show.
#pragma once

#include "data/IGameStageChangeHandler.h"
#include "data/Theme.h"
#include "doll/Background.h"
#include "framework/NotificationHandlers.h"
#include "platform/core/Component.h"
#include "platform/render/Sprite.h"

class StageBackdrop : public engine::Component, public IGameStageChangeHandler, public Kova::Utilities::HandlerHost {
 public:
  GameState* gameState = nullptr;
  engine::Ref<Background> background;

  /// Shows `theme`'s stage picture; an unknown picture leaves the backdrop as it is.
  void ShowTheme(const Theme& theme);

  void OnEnable() override;
  void OnDisable() override;
  /// The background redraws itself (its first frame, a late picture): the theme stays on top.
  void LateUpdate() override;
  void OnScreenChange(const Kova::Utilities::Notification&) override;
  bool CallHandler(std::string_view handler, const Kova::Utilities::Notification& n) override {
    return CallStageHandler(handler, n);
  }

 private:
  bool showingTheme_ = false;
  engine::Sprite theme_;
};
