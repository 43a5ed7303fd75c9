/*
 * Keeps a theme's picture on the stage until the game leaves the show screen. ShowTheme sets it,
 * LateUpdate puts it back when something else has changed the sprite, and OnScreenChange gives the
 * stage back to its own background.
 */
#include "screens/StageBackdrop.h"

#include "framework/AssetReferenceUntils.h"
#include "framework/NotificationCenter.h"
#include "platform/storage/SpriteAsset.h"

void StageBackdrop::OnEnable() {
  Kova::Utilities::NotificationCenter::DefaultCenter()->AddObserver(this, GameState::OnScreenChangeEvent);
}

void StageBackdrop::OnDisable() {
  Kova::Utilities::NotificationCenter::DefaultCenter()->RemoveObserver(this, GameState::OnScreenChangeEvent);
}

void StageBackdrop::ShowTheme(const Theme& theme) {
  Background* stage = background.get();
  engine::SpriteRenderer* view = stage ? stage->background.get() : nullptr;
  if (!view) return;
  auto picture = Kova::AssetReferenceUntils::GetAsset<engine::SpriteAsset>(theme.backGround);
  // A missing picture leaves the stage and the flag as they were.
  if (!picture) return;
  theme_ = engine::Sprite(*picture);
  view->sprite = theme_;
  showingTheme_ = true;
}

void StageBackdrop::LateUpdate() {
  if (!showingTheme_) return;
  Background* stage = background.get();
  if (engine::SpriteRenderer* view = stage ? stage->background.get() : nullptr; view && view->sprite != theme_)
    view->sprite = theme_;
}

void StageBackdrop::OnScreenChange(const Kova::Utilities::Notification&) {
  if (!showingTheme_ || !gameState || gameState->screen == GameScreen::Show) return;
  // While this flag is up, LateUpdate would put the theme over the background again.
  showingTheme_ = false;
  if (Background* stage = background.get()) stage->OnBackgroundDataChanged(Kova::Utilities::Notification{});
}
