// The stage's backdrop during a show: the drawn theme's stage picture replaces the home
// picture while the show is dressed, and the home picture comes back when the game leaves the
// show dress-up. On the stage's backdrop sprite; set by the theme screen (a draw or a play
// again). Rule: the home picture is the one the backdrop had before the first theme.
#pragma once

#include <optional>

#include "data/IGameStageChangeHandler.h"
#include "data/Theme.h"
#include "framework/NotificationHandlers.h"
#include "platform/core/Component.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"

class StageBackdrop : public engine::Component, public IGameStageChangeHandler, public Kova::Utilities::HandlerHost {
 public:
  GameState* gameState = nullptr;
  engine::Ref<engine::SpriteRenderer> background;

  /// Shows `theme`'s stage picture; an unknown picture leaves the backdrop as it is.
  void ShowTheme(const Theme& theme);

  void OnEnable() override;
  void OnDisable() override;
  void OnScreenChange(const Kova::Utilities::Notification&) override;
  bool CallHandler(std::string_view handler, const Kova::Utilities::Notification& n) override {
    return CallStageHandler(handler, n);
  }

 private:
  std::optional<engine::Sprite> home_;
};
