// The game's sound: the background music and the short effects. The music plays the playlist
// `options` in order, back to the first clip after the last, and keeps the player's mute
// choice under "BgMusicMuted" (1 muted, 0 not). Bootstrap starts it with Instantiate(0), which
// reads the stored choices; BtnSound and the settings popup switch them. A playlist none of
// whose clips plays is tried once per clip, then the music stays off (until the player
// switches it on again). The effects (the kinds of data/SoundCatalogue.h) play on mixer
// channels of their own, one channel per kind, under the music; the player switches them off
// apart from the music ("SfxMuted"). Rule: fill `options` (and, in tests, `bgMusic`) before
// its first frame.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/SoundCatalogue.h"
#include "framework/ComponentSingleton.h"
#include "platform/audio/SoundEffect.h"
#include "startup/MusicPlayer.h"

namespace Kova::Scripts {

class SoundManager : public ComponentSingleton<SoundManager> {
 public:
  static constexpr std::string_view BgMusicMutedKey = "BgMusicMuted";
  static constexpr std::string_view SfxMutedKey = "SfxMuted";

  /// The music player. When none is set by the first frame, the manager plays through the
  /// AudioSource on its own object, adding one (looping off) when there is none.
  std::shared_ptr<MusicPlayer> bgMusic;
  /// The player has switched the music off. Changed only through ToggleBgMusic.
  bool bgMusicMuted = false;
  /// The playlist in play order: clip paths inside the content folder ("music/x.ogg").
  std::vector<std::string> options;
  /// Index in `options` of the clip playing.
  int nowPlayingIndex = 0;
  /// The player has switched the effects off. Changed only through ToggleSfx.
  bool sfxMuted = false;

  /// Puts clip `songPicked` on the player and starts it from its beginning; an index
  /// outside the playlist changes nothing.
  void ChangeSong(int songPicked);
  /// Applies the mute choice, stores it, reports "user_sound_on" and flushes the store.
  /// Unmuting restarts the current clip from its beginning.
  void ToggleBgMusic(bool isMuted);
  /// Applies the effects' on/off choice, stores it (1 off, 0 on) and flushes the store; the
  /// music is left as it is.
  void ToggleSfx(bool isMuted);

  /// The moment of `kind` sounds: its effect starts on its own channel (a run of the same kind
  /// restarts it there, never stacking) and "Sound: <name>" is logged. Nothing happens while
  /// the effects are off, the app is in the background, the kind sounded less than its gap
  /// ago, or there is no sound manager.
  static void PlaySfx(Sfx kind);

  void Start() override;
  void Update() override;
  /// The background silences the effects at once; none starts until the app is back.
  void OnApplicationPause(bool paused) override;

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

  // A button click with no sound of its own taps.
  static void ClickSound();
  void Play(Sfx kind);
  // The kind's effect, loaded on first use (once per audio device; a file that does not load
  // warns once and the kind stays silent).
  const engine::SoundEffect* Effect(Sfx kind);
  std::array<std::shared_ptr<engine::SoundEffect>, kSoundEffects.size()> effects_;
  std::array<bool, kSoundEffects.size()> tried_{};
  std::array<std::optional<double>, kSoundEffects.size()> lastPlayed_{};  // real time
  int effectsGeneration_ = -1;
  // The frame the last effect was asked for in: a click that asked for one does not tap too.
  long lastAskedFrame_ = -1;
  bool paused_ = false;
};

}  // namespace Kova::Scripts
