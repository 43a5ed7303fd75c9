#include "startup/SoundManager.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/SceneObject.h"
#include "platform/storage/Prefs.h"
#include "services/analytics/GAManager.h"
#include "services/analytics/GAPropertity.h"

namespace Kova::Scripts {

void SoundManager::Start() {
  // The music starts before the stored choice is read: a muted player hears it until the
  // loader runs, about half a second later.
  nowPlayingIndex = 0;
  ChangeSong(0);
}

void SoundManager::Update() {
  if (bgMusicMuted || options.empty() || Player().IsPlaying()) return;
  ChangeSong((nowPlayingIndex + 1) % static_cast<int>(options.size()));
}

void SoundManager::ChangeSong(int songPicked) {
  if (songPicked < 0 || songPicked >= static_cast<int>(options.size())) return;
  nowPlayingIndex = songPicked;
  MusicPlayer& player = Player();
  player.SetClip(options[songPicked]);
  player.Play();
}

void SoundManager::ToggleBgMusic(bool isMuted) {
  bgMusicMuted = isMuted;
  engine::Prefs& prefs = engine::Prefs::Main();
  prefs.SetInt(BgMusicMutedKey, isMuted ? 1 : 0);
  if (isMuted)
    Player().Stop();
  else
    Player().Play();
  Firebase::Analytics::GAManager::SetUserProperty(GAPropertity::user_sound_on, !isMuted);
  prefs.Save();
}

engine::Routine SoundManager::Loader() {
  const bool muted = engine::Prefs::Main().GetInt(BgMusicMutedKey, 0) != 0;
  bgMusicMuted = muted;
  ToggleBgMusic(muted);
  co_return;
}

MusicPlayer& SoundManager::Player() {
  if (!bgMusic) {
    auto* source = sceneObject().GetComponent<engine::AudioSource>();
    if (!source) source = sceneObject().AddComponent<engine::AudioSource>();
    bgMusic = std::make_shared<AudioSourceMusicPlayer>(source);
  }
  return *bgMusic;
}

}  // namespace Kova::Scripts
