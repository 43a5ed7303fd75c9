// The music player the sound manager drives: one clip at a time, started from its
// beginning, with a way to tell that the clip has ended. AudioSourceMusicPlayer plays through
// an engine AudioSource; tests put a scripted player in its place.
// Rule: IsPlaying() turns false by itself only when the clip has played to its end.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Object.h"

namespace Kova::Scripts {

class MusicPlayer {
 public:
  virtual ~MusicPlayer() = default;
  /// Makes `clip` (a path inside the content folder, e.g. "music/ribbon_waltz.ogg") the
  /// current clip; it sounds from the next Play().
  virtual void SetClip(const std::string& clip) = 0;
  /// Starts the current clip from its beginning.
  virtual void Play() = 0;
  virtual void Stop() = 0;
  virtual bool IsPlaying() const = 0;
};

/// Plays through an AudioSource (looping off). Each clip is loaded once and kept: the
/// playlist is small and replays forever. A clip that cannot be loaded warns once and
/// then never plays, so the playlist moves past it.
class AudioSourceMusicPlayer : public MusicPlayer {
 public:
  explicit AudioSourceMusicPlayer(engine::AudioSource* source) : source_(source) {}

  void SetClip(const std::string& clip) override;
  void Play() override;
  void Stop() override;
  bool IsPlaying() const override;

 private:
  engine::Ref<engine::AudioSource> source_;
  std::map<std::string, std::shared_ptr<engine::AudioClip>> loaded_;
};

}  // namespace Kova::Scripts
