// The three screens the player moves between: the home room, the doll editor and the show
// dress-up. Held by GameState; read by every screen and panel that behaves per screen.
// Values are fixed: other code compares them and the tutorial picks its counter by them.
#pragma once

#include <array>
#include <string_view>

enum class GameScreen { Home = 0, DollBuild = 1, Show = 2 };

inline constexpr std::array<std::string_view, 3> kGameScreenNames = {"Home", "DollBuild", "Show"};

/// Empty for a value outside the enumeration.
constexpr std::string_view GameScreenName(GameScreen screen) {
  auto index = static_cast<size_t>(screen);
  return index < kGameScreenNames.size() ? kGameScreenNames[index] : std::string_view{};
}
