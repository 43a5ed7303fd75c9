/*
 * Plays cached clips through an audio source held by reference; once that source is gone, calls do
 * nothing and IsPlaying is false.
 */
#include "startup/MusicPlayer.h"

namespace Kova::Scripts {

void AudioSourceMusicPlayer::SetClip(const std::string& clip) {
  engine::AudioSource* source = source_.get();
  if (!source) return;
  auto found = loaded_.find(clip);
  // Whatever LoadAsset returns is kept under the path, so a failed load is not retried.
  if (found == loaded_.end()) found = loaded_.emplace(clip, engine::AudioClip::LoadAsset(clip)).first;
  source->clip = found->second;
}

void AudioSourceMusicPlayer::Play() {
  if (engine::AudioSource* source = source_.get()) source->Play();
}

void AudioSourceMusicPlayer::Stop() {
  if (engine::AudioSource* source = source_.get()) source->Stop();
}

bool AudioSourceMusicPlayer::IsPlaying() const {
  engine::AudioSource* source = source_.get();
  return source && source->isPlaying();
}

}  // namespace Kova::Scripts
