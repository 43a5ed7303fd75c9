/*
 * Decodes sounds through the mixer, measures them once, and plays them on channels reserved
 * beforehand. Each sound and the channel count remember the device generation they were made
 * under. After a close or reopen, old sounds refuse to play and Count drops to 0 until Reserve
 * runs again.
 */
#include "platform/audio/SoundEffect.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/audio/AudioDevice.h"
#include "platform/core/Log.h"
#include "platform/storage/Resources.h"

namespace engine {

namespace {
int g_channels = 0;
// No generation is -1, so Count is 0 before the first Reserve.
int g_channelsGeneration = -1;  // the device the channels were made on

// Length and loudest sample of a chunk in the device's format (the mixer converted it there).
void Measure(const Mix_Chunk& chunk, double& length, double& peak) {
  int frequency = 0, channels = 0;
  Uint16 format = 0;
  if (Mix_QuerySpec(&frequency, &format, &channels) == 0 || frequency <= 0 || channels <= 0) return;
  const int sampleBytes = SDL_AUDIO_BITSIZE(format) / 8;
  const std::size_t samples = chunk.alen / static_cast<std::size_t>(sampleBytes);
  // `samples` counts all channels together: 176400 bytes of 16-bit stereo at 44100 Hz are 88200
  // samples, so 88200 / 2 / 44100 = 1 second.
  length = static_cast<double>(samples) / channels / frequency;
  for (std::size_t i = 0; i < samples; ++i) {
    double value = 0;
    const Uint8* at = chunk.abuf + i * sampleBytes;
    if (format == AUDIO_S16SYS) {
      Sint16 s;
      std::memcpy(&s, at, sizeof s);
      value = s / 32768.0;
    } else if (format == AUDIO_F32SYS) {
      float f;
      std::memcpy(&f, at, sizeof f);
      value = f;
    } else {
      return;  // the mixer is opened for 16-bit samples; any other format stays unmeasured
    }
    peak = std::max(peak, std::abs(value));
  }
}
}  // namespace

SoundEffect::SoundEffect(Mix_Chunk* chunk, int generation) : chunk_(chunk), generation_(generation) {
  Measure(*chunk, length_, peak_);
}

std::shared_ptr<SoundEffect> SoundEffect::Load(const std::filesystem::path& file) {
  // The device must be open first, as decoding converts to its format.
  if (!AudioDevice::Open()) return nullptr;
  Mix_Chunk* chunk = Mix_LoadWAV(file.string().c_str());
  if (!chunk) {
    Log::Warning("SoundEffect: cannot load " + file.string() + ": " + Mix_GetError());
    return nullptr;
  }
  return std::shared_ptr<SoundEffect>(new SoundEffect(chunk, AudioDevice::Generation()));
}

std::shared_ptr<SoundEffect> SoundEffect::LoadAsset(const std::string& relative) {
  auto path = Resources::PathOf(relative);
  if (!path) {
    Log::Warning("SoundEffect: no sound asset " + relative);
    return nullptr;
  }
  return Load(*path);
}

SoundEffect::~SoundEffect() {
  // Freeing into a closed (or reopened) mixer is undefined; at shutdown the OS reclaims it.
  if (AudioDevice::IsOpen() && AudioDevice::Generation() == generation_) Mix_FreeChunk(chunk_);
}

bool SoundEffect::Play(int channel) const {
  if (!AudioDevice::IsOpen() || AudioDevice::Generation() != generation_) return false;
  // The range check also keeps out -1, which the mixer would take as "any free channel".
  if (channel < 0 || channel >= EffectChannels::Count()) return false;
  return Mix_PlayChannel(channel, chunk_, 0) == channel;
}

void EffectChannels::Reserve(int count) {
  if (!AudioDevice::Open()) return;
  // Keeps the number the mixer reports, which Play then uses as its upper bound.
  g_channels = Mix_AllocateChannels(count);
  g_channelsGeneration = AudioDevice::Generation();
}

int EffectChannels::Count() {
  return AudioDevice::IsOpen() && g_channelsGeneration == AudioDevice::Generation() ? g_channels : 0;
}

void EffectChannels::StopAll() {
  // -1 addresses every effect channel; the music stream is not one of them.
  if (AudioDevice::IsOpen()) Mix_HaltChannel(-1);
}

}  // namespace engine
