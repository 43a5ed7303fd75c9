/*
 * Scores a doll's outfit for one theme and explains the result. Items does the reading of the
 * slots; Total sums what it returns and Breakdown adds the owned alternatives to it, so both rest
 * on the same scores. A theme id that ScoreFor does not know gives every item 0.
 */
#include "data/OutfitScore.h"

#include <algorithm>
#include <array>
#include <utility>

#include "data/DressDb.h"
#include "data/UserSaveData.h"

namespace outfit_score {

std::vector<ScoredItem> Items(const DollData& doll, const DressDb& dresses, std::string_view themeNameId) {
  std::vector<ScoredItem> worn;
  // Bag has to stay the last slot type: one numbered after it would never be scored.
  for (int type = 0; type <= static_cast<int>(DressItemType::Bag); ++type) {
    const DollItemData* slot = doll.Slot(static_cast<DressItemType>(type));
    if (!slot || slot->code.empty()) continue;
    if (DressDataRef item = dresses.Find(slot->code))
      worn.push_back({static_cast<DressItemType>(type), item, item->scoreTheme.ScoreFor(themeNameId), nullptr, 0});
  }
  std::stable_sort(worn.begin(), worn.end(), [](const ScoredItem& a, const ScoredItem& b) { return a.score > b.score; });
  return worn;
}

std::int32_t Total(const DollData& doll, const DressDb& dresses, std::string_view themeNameId) {
  std::int32_t sum = 0;
  for (const ScoredItem& scored : Items(doll, dresses, themeNameId)) sum += scored.score;
  return sum;
}

std::vector<ScoredItem> Breakdown(const DollData& doll, const UserSaveData& player, std::string_view themeNameId) {
  std::vector<ScoredItem> lines;
  if (!player.dressDb) return lines;
  for (ScoredItem scored : Items(doll, *player.dressDb, themeNameId)) {
    for (const DressDataRef& candidate : player.dressDb->ItemsOfType(scored.type)) {
      if (!candidate || !player.OwnsDress(*candidate)) continue;
      const std::int32_t gain = candidate->scoreTheme.ScoreFor(themeNameId) - scored.score;
      // Gain starts at 0 and must be beaten strictly. With a worn score of 20 and owned items of
      // 20, 35 and 35, the gains are 0, 15 and 15, and the first 35 is kept.
      if (gain > scored.gain) {
        scored.better = candidate;
        scored.gain = gain;
      }
    }
    // A worn item at 0 with something better stays as a line, and adds nothing to the sum.
    if (scored.score > 0 || scored.better) lines.push_back(std::move(scored));
  }
  return lines;
}

std::string SlotCaption(DressItemType type) {
  static constexpr std::array<std::string_view, 21> kCaptions = {
      "Wings",   "Side hair", "Body",   "Eyebrows",    "Eyes",  "Nose",  "Mouth",      "Earrings", "Stickers", "Glasses", "Front hair",
      "Hat",     "T-shirt",   "Trousers", "Short skirt", "Socks", "Shoes", "Long skirt", "Necklace", "Jacket",   "Bag"};
  const auto index = static_cast<std::size_t>(type);
  // The captions follow the numbering of DressItemType; a type past the table reads "Item".
  std::string caption(index < kCaptions.size() ? kCaptions[index] : std::string_view("Item"));
  if (type == DressItemType::LongSkirt) caption += " ×" + std::to_string(kLongSkirtPieces);
  return caption;
}

}  // namespace outfit_score
