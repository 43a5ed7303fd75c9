// The player's comfort choices: bigger buttons, calmer motion and colour names on the palette.
// Each is kept in the preferences store beside the sound choices ("BiggerButtons",
// "CalmerMotion", "ColourNames": 1 on, 0 off), read by Load when the game starts and changed
// only through Set, which stores and flushes it, hands calmer motion to the animation runtime
// and bumps Generation() so that the screens laid out by them lay themselves out again at
// once. Used by the settings popup, the dress-up and room layouts and the palette.
// Rule: read a choice through On() (or ButtonScale), never from the store.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace Kova {

enum class Comfort { BiggerButtons, CalmerMotion, ColourNames };

class ComfortSettings {
 public:
  /// How much larger cards, tabs and swatches are with bigger buttons.
  static constexpr float kBiggerScale = 1.3f;

  static std::string_view Key(Comfort comfort);
  /// The command line's name ("bigger-buttons", "calmer-motion", "colour-names").
  static std::string_view OptionName(Comfort comfort);
  static std::optional<Comfort> FromOptionName(std::string_view name);

  static bool On(Comfort comfort);
  /// Applies, stores and flushes the choice.
  static void Set(Comfort comfort, bool on);
  /// Reads the stored choices (off when never stored), then switches on those asked for
  /// at start (SwitchOnAtStart) through Set, so they are stored like a player's taps.
  static void Load();
  /// Asked by the command line before the game starts; Load switches them on.
  static void SwitchOnAtStart(std::vector<Comfort> comforts);

  /// kBiggerScale with bigger buttons, else 1.
  static float ButtonScale();
  /// Changes with every Set: a layout that applied an older one lays itself out again.
  static int Generation();
};

}  // namespace Kova
