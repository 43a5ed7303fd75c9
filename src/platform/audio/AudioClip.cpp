/*
 * Ties an SDL_mixer music handle to a shared AudioClip. Load opens the device before anything
 * else, because the handle belongs to that opening of the mixer; the clip keeps the generation
 * number, and its destructor frees the handle only while the same opening lasts.
 */
#include "platform/audio/AudioClip.h"

#include <SDL_mixer.h>

#include "platform/audio/AudioDevice.h"
#include "platform/core/Log.h"
#include "platform/storage/Resources.h"

namespace engine {

std::shared_ptr<AudioClip> AudioClip::Load(const std::filesystem::path& file) {
  if (!AudioDevice::Open()) return nullptr;
  Mix_Music* music = Mix_LoadMUS(file.string().c_str());
  if (!music) {
    Log::Warning("AudioClip: cannot load " + file.string() + ": " + Mix_GetError());
    return nullptr;
  }
  // SDL_mixer reports an unknown duration as a negative number; it is stored as 0.
  double length = Mix_MusicDuration(music);
  return std::shared_ptr<AudioClip>(
      new AudioClip(file.stem().string(), music, length > 0 ? length : 0, AudioDevice::Generation()));
}

std::shared_ptr<AudioClip> AudioClip::LoadAsset(const std::string& relative) {
  auto path = Resources::PathOf(relative);
  if (!path) {
    Log::Warning("AudioClip: no sound asset " + relative);
    return nullptr;
  }
  return Load(*path);
}

AudioClip::~AudioClip() {
  // Freeing into a closed (or reopened) mixer is undefined; at shutdown the OS reclaims it.
  if (AudioDevice::IsOpen() && AudioDevice::Generation() == generation_) Mix_FreeMusic(music_);
}

}  // namespace engine
