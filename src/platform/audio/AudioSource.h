// The player of one clip at a time (the game's music player). Used by the sound manager,
// which plays a playlist and moves on when isPlaying() turns false at the end of a clip.
// Rule: the mixer streams one clip at a time, so starting one source stops any other.
//
// isPlaying() follows the clip's length on the engine's real-time clock, so under a manual
// clock (headless runs, tests) a clip ends after exactly its length, sound card or not.
#pragma once

#include <memory>

#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"

namespace engine {

class AudioSource : public Component {
 public:
  std::shared_ptr<AudioClip> clip;
  /// 0..1; applies from the next Play.
  float volume = 1;
  bool loop = false;

  /// Starts `clip` from its beginning; nothing happens without a clip.
  void Play();
  void Stop();
  /// From Play until the clip has ended (never, when looping), Stop, or another source played.
  bool isPlaying() const;
  /// Seconds played since Play.
  double time() const;

  /// The app going to the background holds the music, and returning resumes it.
  void OnApplicationPause(bool paused) override;
  void OnDisable() override { Stop(); }

 private:
  bool OwnsMixer() const;

  bool playing_ = false;
  double startedAt_ = 0;
  double pausedAt_ = -1;  // real time the app paused at, -1 while not paused
};

}  // namespace engine
