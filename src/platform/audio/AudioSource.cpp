/*
 * Plays clips through the mixer's single music stream and measures position on the real-time
 * clock. All sources share g_mixerOwner, the last one to start; a displaced source keeps playing_
 * set, so the ownership checks stop it from halting or pausing another's music.
 */
#include "platform/audio/AudioSource.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioDevice.h"
#include "platform/core/Time.h"

namespace engine {

namespace {
// The source whose clip the mixer streams now.
Ref<AudioSource> g_mixerOwner;
}  // namespace

bool AudioSource::OwnsMixer() const { return g_mixerOwner.get() == this; }

void AudioSource::Play() {
  if (!clip || !AudioDevice::IsOpen()) return;
  // The mixer takes whole steps up to 128, so a volume of 0.5 becomes 64.
  Mix_VolumeMusic(static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
  if (Mix_PlayMusic(clip->music(), loop ? -1 : 0) != 0) return;
  g_mixerOwner = Ref<AudioSource>(this);
  playing_ = true;
  startedAt_ = Time::realtimeSinceStartup();
  pausedAt_ = -1;
}

void AudioSource::Stop() {
  if (playing_ && OwnsMixer()) Mix_HaltMusic();
  playing_ = false;
}

double AudioSource::time() const {
  if (!playing_) return 0;
  double now = pausedAt_ >= 0 ? pausedAt_ : Time::realtimeSinceStartup();
  return now - startedAt_;
}

bool AudioSource::isPlaying() const {
  if (!playing_ || !OwnsMixer() || !clip) return false;
  if (loop) return true;
  if (clip->length() > 0) return time() < clip->length();
  return Mix_PlayingMusic() != 0;
}

void AudioSource::OnApplicationPause(bool paused) {
  if (!playing_ || !OwnsMixer()) return;
  if (paused && pausedAt_ < 0) {
    pausedAt_ = Time::realtimeSinceStartup();
    Mix_PauseMusic();
  } else if (!paused && pausedAt_ >= 0) {
    // Moving the start forward keeps the pause out of time(): started at 10, paused at 14 and
    // resumed at 20, the start becomes 16 and time() continues from 4.
    startedAt_ += Time::realtimeSinceStartup() - pausedAt_;
    pausedAt_ = -1;
    Mix_ResumeMusic();
  }
}

}  // namespace engine
