/*
 * Fills one theme tile and plays its effects on request; each part is optional, and a missing one
 * is skipped without stopping the rest.
 */
#include "screens/ThemeRender.h"

#include "framework/AssetReferenceUntils.h"
#include "platform/storage/SpriteAsset.h"

// An icon that fails to load keeps the picture already there; a filled tile starts unhighlighted.
void ThemeRender::InitThemeIconData(const Theme& theme) {
  if (engine::Image* picture = image.get())
    if (auto icon = Kova::AssetReferenceUntils::GetAsset<engine::SpriteAsset>(theme.bgIcon))
      picture->sprite = engine::Sprite(*icon);
  if (engine::Text* label = textTheme.get()) label->text = theme.nameId;
  SetHighlighted(false);
}

void ThemeRender::SetHighlighted(bool highlighted) {
  if (engine::SceneObject* frame = boderTheme.get()) frame->SetActive(highlighted);
}

void ThemeRender::Spin() {
  if (engine::FeedbackPlayer* player = spin.get()) player->Play();
}

void ThemeRender::Celebrate() {
  Spin();
  if (engine::ParticleSystem* burst = sparkles.get()) burst->Play();
}
