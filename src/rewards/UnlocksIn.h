// The words every reward countdown reads with, "Unlocks in 02:54": the daily calendar's next
// day, the online gift's card and both rewards' buttons in the room and on the theme row.
// Rule: a countdown is always shown through UnlocksIn, so they all read alike.
#pragma once

#include <string>
#include <string_view>

namespace rewards {

inline constexpr std::string_view kUnlocksIn = "Unlocks in";

/// "Unlocks in 02:54"; `gap` is what stands between the words and the clock (a line break
/// where the card is narrow).
inline std::string UnlocksIn(std::string_view clock, std::string_view gap = " ") {
  std::string text(kUnlocksIn);
  text += gap;
  text += clock;
  return text;
}

}  // namespace rewards
