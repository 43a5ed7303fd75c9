#include "startup/SoundManager.h"

#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/ui/Button.h"
#include "platform/storage/Prefs.h"
#include "services/analytics/GAManager.h"
#include "services/analytics/GAPropertity.h"

namespace Kova::Scripts {

void SoundManager::Start() {
  engine::Button::SetAfterAnyClick(&SoundManager::ClickSound);
  StartRoutine(FirstSong());
}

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
  // Decoded now, so the first tap sounds at once.
  for (const SfxRecord& record : kSoundEffects) Effect(record.kind);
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

void SoundManager::ToggleSfx(bool isMuted) {
  sfxMuted = isMuted;
  if (isMuted) engine::EffectChannels::StopAll();
  engine::Prefs& prefs = engine::Prefs::Main();
  prefs.SetInt(SfxMutedKey, isMuted ? 1 : 0);
  prefs.Save();
}

engine::Routine SoundManager::Loader() {
  const bool muted = engine::Prefs::Main().GetInt(BgMusicMutedKey, 0) != 0;
  bgMusicMuted = muted;
  // Effects asked for before the loader ran (none, in practice) sounded on the default.
  sfxMuted = engine::Prefs::Main().GetInt(SfxMutedKey, 0) != 0;
  ToggleBgMusic(muted);
  co_return;
}

void SoundManager::OnApplicationPause(bool paused) {
  paused_ = paused;
  if (paused) engine::EffectChannels::StopAll();
}

void SoundManager::PlaySfx(Sfx kind) {
  if (SoundManager* sound = Existing()) sound->Play(kind);
}

void SoundManager::ClickSound() {
  SoundManager* sound = Existing();
  if (sound && sound->lastAskedFrame_ != engine::Time::frameCount()) sound->Play(Sfx::Tap);
}

void SoundManager::Play(Sfx kind) {
  lastAskedFrame_ = engine::Time::frameCount();
  if (sfxMuted || paused_) return;
  const std::size_t index = static_cast<std::size_t>(kind);
  const SfxRecord& record = kSoundEffects[index];
  const double now = engine::Time::realtimeSinceStartup();
  if (lastPlayed_[index] && now - *lastPlayed_[index] < record.minGap) return;
  lastPlayed_[index] = now;
  engine::Log::Info("Sound: ", record.name);
  if (const engine::SoundEffect* effect = Effect(kind)) effect->Play(static_cast<int>(index));
}

const engine::SoundEffect* SoundManager::Effect(Sfx kind) {
  if (!engine::AudioDevice::Open()) return nullptr;
  if (effectsGeneration_ != engine::AudioDevice::Generation()) {
    effectsGeneration_ = engine::AudioDevice::Generation();
    effects_ = {};
    tried_ = {};
    engine::EffectChannels::Reserve(static_cast<int>(kSoundEffects.size()));
  }
  const std::size_t index = static_cast<std::size_t>(kind);
  if (!tried_[index]) {
    tried_[index] = true;
    effects_[index] = engine::SoundEffect::LoadAsset(SfxFile(kSoundEffects[index]));
  }
  return effects_[index].get();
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
