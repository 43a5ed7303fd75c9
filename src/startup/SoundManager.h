// The background music: plays the playlist `options` in order, back to the first clip
// after the last, and keeps the player's mute choice under "BgMusicMuted" (1 muted, 0 not).
// Bootstrap starts it with Instantiate(0), which reads the stored choice; BtnSound switches
// it. A playlist none of whose clips plays is tried once per clip, then the music stays off
// (until the player switches it on again). Rule: fill `options` (and, in tests, `bgMusic`)
// before its first frame.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/ComponentSingleton.h"
#include "startup/MusicPlayer.h"

namespace Kova::Scripts {

class SoundManager : public ComponentSingleton<SoundManager> {
 public:
  static constexpr std::string_view BgMusicMutedKey = "BgMusicMuted";

  /// The music player. When none is set by the first frame, the manager plays through the
  /// AudioSource on its own object, adding one (looping off) when there is none.
  std::shared_ptr<MusicPlayer> bgMusic;
  /// The player has switched the music off. Changed only through ToggleBgMusic.
  bool bgMusicMuted = false;
  /// The playlist in play order: clip paths inside the content folder ("music/x.ogg").
  std::vector<std::string> options;
  /// Index in `options` of the clip playing.
  int nowPlayingIndex = 0;

  /// Puts clip `songPicked` on the player and starts it from its beginning; an index
  /// outside the playlist changes nothing.
  void ChangeSong(int songPicked);
  /// Applies the mute choice, stores it, reports "user_sound_on" and flushes the store.
  /// Unmuting restarts the current clip from its beginning.
  void ToggleBgMusic(bool isMuted);

  void Start() override;
  void Update() override;

 protected:
  /// Reads the stored choice and applies it (which also stores 0 on a first run).
  engine::Routine Loader() override;

 private:
  MusicPlayer& Player();

  // Clips started in a row that did not play; at the playlist's size the manager gives up.
  int failedStarts_ = 0;
  // The playlist waits for the first frame to be on screen (see Start).
  bool firstSongStarted_ = false;
  engine::Routine FirstSong();
};

}  // namespace Kova::Scripts
