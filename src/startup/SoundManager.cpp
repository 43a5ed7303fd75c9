#include "startup/SoundManager.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/storage/Prefs.h"
#include "services/analytics/GAManager.h"
#include "services/analytics/GAPropertity.h"

namespace Kova::Scripts {

void SoundManager::Start() { StartRoutine(FirstSong()); }

engine::Routine SoundManager::FirstSong() {
  // Loading the first clip opens the audio device, which the first frame does not need: it
  // waits until that frame is on screen. The music starts before the stored choice is read:
  // a muted player hears it until the loader runs, about half a second later (a loader run
  // sooner has the last word).
  co_await engine::NextFrame{};
  nowPlayingIndex = 0;
  ChangeSong(0);
  if (bgMusicMuted) Player().Stop();
  firstSongStarted_ = true;
}

void SoundManager::Update() {
  const int count = static_cast<int>(options.size());
  if (!firstSongStarted_ || bgMusicMuted || count == 0 || failedStarts_ >= count || Player().IsPlaying()) return;
  ChangeSong((nowPlayingIndex + 1) % count);
}

void SoundManager::ChangeSong(int songPicked) {
  if (songPicked < 0 || songPicked >= static_cast<int>(options.size())) return;
  nowPlayingIndex = songPicked;
  MusicPlayer& player = Player();
  player.SetClip(options[songPicked]);
  player.Play();
  if (player.IsPlaying()) {
    failedStarts_ = 0;
    return;
  }
  // Without this, a playlist of unplayable clips would change song every frame.
  if (++failedStarts_ == static_cast<int>(options.size()))
    engine::Log::Warning("SoundManager: no clip of the playlist can be played; the music stays off");
}

void SoundManager::ToggleBgMusic(bool isMuted) {
  bgMusicMuted = isMuted;
  engine::Prefs& prefs = engine::Prefs::Main();
  prefs.SetInt(BgMusicMutedKey, isMuted ? 1 : 0);
  if (isMuted) {
    Player().Stop();
  } else {
    failedStarts_ = 0;  // switching the music on tries the playlist again
    Player().Play();
  }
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
