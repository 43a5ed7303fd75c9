// The sound output: SDL_mixer on SDL's audio device. Opened by the app shell at start-up
// (or by the first clip loaded) and closed at quit. When no device can be opened (no sound
// card) it falls back to SDL's silent "dummy" driver with one warning, so the game and its
// music timing go on without sound. Main thread only.
#pragma once

namespace engine {

class AudioDevice {
 public:
  /// Opens the mixer once; later calls return the state. False only when even the silent
  /// driver failed (clips then do not load).
  static bool Open();
  /// Opens the mixer on the silent driver (a check that decodes sounds and plays none);
  /// an open device is kept as it is.
  static bool OpenSilent();
  /// Halts all sound and closes the mixer. Clips still held are freed by the OS at exit.
  static void Close();
  static bool IsOpen();
  /// Counts the opens, so a clip loaded under an earlier device is not freed into a later one.
  static int Generation();
};

}  // namespace engine
