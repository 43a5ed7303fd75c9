// The game's sound effects: one record per kind, with its file under sounds/ and the shortest
// gap between two plays of it. The screens name a kind where its moment happens (through
// SoundManager::PlaySfx); the sound manager gives each kind a mixer channel of its own; the
// content check loads every file listed here. Rule: a new effect is a new row here and a
// file made by tools/make_sounds.py.
#pragma once

#include <array>
#include <string>
#include <string_view>

enum class Sfx {
  Tap,          // any button without a sound of its own
  Tab,          // a category tab, a sheet tab
  ItemOn,       // an item put on the doll, a decoration put in the room
  ItemOff,      // an item taken off
  Colour,       // a colour swatch
  RandomDress,  // the random dress: a little shuffle
  Save,         // the doll saved: a chime
  Delete,       // a saved doll or a decoration removed
  Shutter,      // the camera
  DrawTick,     // the theme draw moving from tile to tile
  DrawLand,     // the draw stopping on its theme
  Hearts,       // the vote's hearts flying in
  Multiplier,   // the bonus multiplier won
  Fanfare,      // a daily, online or gift reward received
  Locked,       // a tap on something locked
  PopupOpen,
  PopupClose,
};

struct SfxRecord {
  Sfx kind;
  std::string_view name;
  /// Seconds of real time before the kind sounds again: a held or hammered tap does not rattle.
  double minGap;
};

inline constexpr std::array<SfxRecord, 17> kSoundEffects{{
    {Sfx::Tap, "tap", 0.08},
    {Sfx::Tab, "tab", 0.1},
    {Sfx::ItemOn, "item_on", 0.08},
    {Sfx::ItemOff, "item_off", 0.08},
    {Sfx::Colour, "colour", 0.08},
    {Sfx::RandomDress, "random_dress", 0.2},
    {Sfx::Save, "save", 0.5},
    {Sfx::Delete, "delete", 0.2},
    {Sfx::Shutter, "shutter", 0.5},
    {Sfx::DrawTick, "draw_tick", 0.05},
    {Sfx::DrawLand, "draw_land", 0.5},
    {Sfx::Hearts, "hearts", 0.3},
    {Sfx::Multiplier, "multiplier", 0.5},
    {Sfx::Fanfare, "fanfare", 1.0},
    {Sfx::Locked, "locked", 0.25},
    {Sfx::PopupOpen, "popup_open", 0.15},
    {Sfx::PopupClose, "popup_close", 0.15},
}};

inline const SfxRecord& SfxOf(Sfx kind) { return kSoundEffects[static_cast<std::size_t>(kind)]; }

/// "sounds/tap.ogg": the file of a kind inside the content folder.
inline std::string SfxFile(const SfxRecord& record) { return "sounds/" + std::string(record.name) + ".ogg"; }

// A kind's row is at the kind's own index (SfxOf and the mixer channels rely on it).
constexpr bool SoundCatalogueInKindOrder() {
  for (std::size_t i = 0; i < kSoundEffects.size(); ++i)
    if (static_cast<std::size_t>(kSoundEffects[i].kind) != i) return false;
  return true;
}
static_assert(SoundCatalogueInKindOrder(), "kSoundEffects lists the kinds in the order of Sfx");
