// A short sound (a tap, a chime) decoded whole into memory, so it starts at once, and the
// mixer channels that play such sounds beside the music stream. Loaded by the game's sound
// manager, one per kind; the content check loads each once to see that it decodes.
// Rule: a channel plays one sound at a time: playing on a busy channel restarts it there.
// The music has a stream of its own, so no channel ever cuts the song.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

struct Mix_Chunk;

namespace engine {

class SoundEffect {
 public:
  /// The sound in `file` (opens the audio device if needed); nothing, with a warning naming
  /// the file and the decoder's reason, when it is missing or does not decode.
  static std::shared_ptr<SoundEffect> Load(const std::filesystem::path& file);
  /// The sound at `relative` inside the content folder (e.g. "sounds/tap.ogg").
  static std::shared_ptr<SoundEffect> LoadAsset(const std::string& relative);

  ~SoundEffect();
  SoundEffect(const SoundEffect&) = delete;
  SoundEffect& operator=(const SoundEffect&) = delete;

  /// Length in seconds of the decoded sound, at the device's rate.
  double length() const { return length_; }
  /// Largest sample magnitude, 0..1 (the decoded sound at the device's format).
  double peak() const { return peak_; }

  /// Starts the sound from its beginning on `channel` (below EffectChannels::Count()),
  /// replacing whatever that channel played. False when there is no device or channel.
  bool Play(int channel) const;

 private:
  SoundEffect(Mix_Chunk* chunk, int generation);

  Mix_Chunk* chunk_;
  int generation_;
  double length_ = 0;
  double peak_ = 0;
};

/// The mixer's effect channels, apart from the music stream.
class EffectChannels {
 public:
  /// Makes `count` channels (0..count-1) for effects; opens the device if needed.
  static void Reserve(int count);
  static int Count();
  /// Silences every channel at once (the app going to the background).
  static void StopAll();
};

}  // namespace engine
