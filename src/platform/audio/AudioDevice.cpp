/*
 * Process-wide state behind the mixer: an open flag that lets Open and Close be called repeatedly,
 * and a generation number that rises with each successful open. OpenMixer starts SDL's audio
 * subsystem and then the mixer as one step. Open tries that step on the default driver first, then
 * once more on the silent one.
 */
#include "platform/audio/AudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <string>

#include "platform/core/Log.h"

namespace engine {

namespace {
bool g_open = false;
int g_generation = 0;

bool OpenMixer() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 2048) == 0) return true;
  // SDL counts subsystem starts, so this one is undone to make the retry start afresh and read the
  // new driver hint.
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  return false;
}
}  // namespace

bool AudioDevice::Open() {
  if (g_open) return true;
  Mix_Init(MIX_INIT_OGG);
  if (!OpenMixer()) {
    Log::Warning(std::string("AudioDevice: no audio device (") + SDL_GetError() + "), the game runs silently");
    // Override: an SDL_AUDIODRIVER variable naming the missing driver would win over a plain hint.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    if (!OpenMixer()) {
      Log::Error(std::string("AudioDevice: the silent audio driver failed too: ") + SDL_GetError());
      Mix_Quit();
      return false;
    }
  }
  g_open = true;
  ++g_generation;
  return true;
}

bool AudioDevice::OpenSilent() {
  if (!g_open) SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
  return Open();
}

void AudioDevice::Close() {
  if (!g_open) return;
  Mix_HaltMusic();
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  g_open = false;
}

bool AudioDevice::IsOpen() { return g_open; }

int AudioDevice::Generation() { return g_generation; }

}  // namespace engine
