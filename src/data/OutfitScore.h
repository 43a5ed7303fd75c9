// How the judges score an outfit for a show's theme: each worn item's score for the theme, and
// their sum, the show's hearts. The vote counts its hearts and explains them with the same
// reading, so the breakdown always adds up to the hearts. Used by the show vote and its tests.
// Rule: an item counts when its code is in the dress catalogue; nothing is weighted, capped or
// drawn at random (the same outfit on the same theme always earns the same).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/DollData.h"
#include "data/DressData.h"
#include "data/DressItemType.h"

class DressDb;
class UserSaveData;

/// One worn item, what it earned, and the better item the player owns for its slot, if any.
struct ScoredItem {
  DressItemType type = DressItemType::Body;
  DressDataRef item;
  std::int32_t score = 0;
  DressDataRef better;    // owned, same slot, the highest score for the theme; null when none beats `item`
  std::int32_t gain = 0;  // what `better` would have added
};

namespace outfit_score {

/// The long skirt takes the place of the T-shirt, the jacket and the short skirt, so the
/// judges weigh it as three pieces (its star asks three times a garment's score).
inline constexpr int kLongSkirtPieces = 3;

/// The worn items of `doll` with their scores for `themeNameId`, best first (ties in slot order).
std::vector<ScoredItem> Items(const DollData& doll, const DressDb& dresses, std::string_view themeNameId);
/// The hearts the outfit earns: the sum of Items' scores.
std::int32_t Total(const DollData& doll, const DressDb& dresses, std::string_view themeNameId);
/// The judges' explanation: Items, each with the item of its slot that `player` owns and that
/// scores most for the theme where it beats the worn one. An item that earned nothing and has
/// nothing better (the body) is left out: the scores still add up to Total.
std::vector<ScoredItem> Breakdown(const DollData& doll, const UserSaveData& player, std::string_view themeNameId);
/// A slot as the player reads it: "T-shirt", "Front hair"; the long skirt's reads
/// "Long skirt ×3" (it counts as three pieces).
std::string SlotCaption(DressItemType type);

}  // namespace outfit_score
