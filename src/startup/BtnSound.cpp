/*
 * Keeps the music button's picture in step with the sound manager's bgMusicMuted, which is read
 * afresh on each call and not stored here.
 */
#include "startup/BtnSound.h"

#include "platform/core/SceneObject.h"
#include "platform/ui/Image.h"
#include "startup/SoundManager.h"

using Kova::Scripts::SoundManager;

namespace {

engine::Image* ImageOf(engine::Button& button) {
  if (auto* image = dynamic_cast<engine::Image*>(button.targetGraphic.get())) return image;
  return button.sceneObject().GetComponent<engine::Image>();
}

}  // namespace

void BtnSound::SetSprite() {
  engine::Button* target = button.get();
  if (!target) return;
  engine::Image* image = ImageOf(*target);
  if (!image) return;
  const SoundManager* sound = SoundManager::Existing();
  // Without a sound manager the on image is shown.
  image->sprite = sound && sound->bgMusicMuted ? soundOffImage : soundOnImage;
}

void BtnSound::ToggleSound() {
  SoundManager* sound = SoundManager::Existing();
  if (!sound) return;
  sound->ToggleBgMusic(!sound->bgMusicMuted);
  // Must follow the toggle, as it reads the new mute state.
  SetSprite();
}
