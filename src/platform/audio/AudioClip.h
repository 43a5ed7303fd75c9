// A piece of music or sound loaded from an OGG or WAV file, streamed by SDL_mixer when
// played. Loaded by the scenes that set up the playlist; played by an AudioSource.
// Rule: share clips by shared_ptr; a clip is never changed after loading.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

typedef struct _Mix_Music Mix_Music;

namespace engine {

class AudioClip {
 public:
  /// The clip in `file` (opens the audio device if needed); nothing, with a warning, when
  /// the file is missing or not a sound.
  static std::shared_ptr<AudioClip> Load(const std::filesystem::path& file);
  /// The clip at `relative` inside the content folder (e.g. "music/track1.ogg").
  static std::shared_ptr<AudioClip> LoadAsset(const std::string& relative);

  ~AudioClip();
  AudioClip(const AudioClip&) = delete;
  AudioClip& operator=(const AudioClip&) = delete;

  const std::string& name() const { return name_; }
  /// Length in seconds; 0 when the decoder cannot tell (the source then asks the mixer).
  double length() const { return length_; }
  Mix_Music* music() const { return music_; }

 private:
  AudioClip(std::string name, Mix_Music* music, double length, int generation)
      : name_(std::move(name)), music_(music), length_(length), generation_(generation) {}

  std::string name_;
  Mix_Music* music_;
  double length_;
  int generation_;
};

}  // namespace engine
