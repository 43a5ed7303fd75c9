// A key and the modifiers held with it ("ctrl+shift+z"), as shortcuts and the automation
// scripts name them. Used by Input (the presses of the frame), the script parser and driver,
// and the game's keyboard shortcuts. Rule: modifiers match exactly, so ctrl+shift+z does not
// also press ctrl+z; either side's ctrl, shift or alt counts.
#pragma once

#include <SDL_keyboard.h>
#include <SDL_keycode.h>

#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

enum KeyMod : std::uint8_t { kModNone = 0, kModCtrl = 1, kModShift = 2, kModAlt = 4 };

struct KeyChord {
  SDL_Keycode key = SDLK_UNKNOWN;
  std::uint8_t mods = kModNone;  // KeyMod bits
  bool operator==(const KeyChord&) const = default;
};

/// "Escape", "z", "ctrl+z", "ctrl+shift+z" (names and modifiers in any case; "control" is
/// "ctrl"). Nothing for an unknown key or modifier: the script parser reports it.
std::optional<KeyChord> ParseKeyChord(std::string_view name);

/// SDL's modifier state as KeyMod bits (the lock keys and the GUI key are left out).
std::uint8_t ChordMods(Uint16 sdlMods);
/// KeyMod bits as the left-hand SDL modifiers, for key events made by the script driver.
Uint16 SdlMods(std::uint8_t mods);

}  // namespace engine
