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
  engine::SpriteRenderer* view = background.get();
  if (!view) return;
  auto picture = Kova::AssetReferenceUntils::GetAsset<engine::SpriteAsset>(theme.backGround);
  if (!picture) return;
  if (!home_) home_ = view->sprite;
  // Drawn as wide as the picture it replaces, whatever the theme art's resolution.
  const engine::Sprite& home = *home_;
  engine::Sprite shown(*picture, {0.5f, 0.5f}, home.pixelsPerUnit);
  if (home.rect.width > 0 && shown.rect.width > 0)
    shown.pixelsPerUnit = home.pixelsPerUnit * static_cast<float>(shown.rect.width) / static_cast<float>(home.rect.width);
  view->sprite = shown;
}

void StageBackdrop::OnScreenChange(const Kova::Utilities::Notification&) {
  if (!gameState || gameState->screen == GameScreen::Show || !home_) return;
  if (engine::SpriteRenderer* view = background.get()) view->sprite = *home_;
}
