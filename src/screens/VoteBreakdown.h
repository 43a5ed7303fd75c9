// The judges' explanation on the vote, under the hearts: one row per worn item with what it
// earned for the theme, best first (outfit_score::Breakdown, the reading the hearts come from,
// so the rows add up to them), and beside it the better item the player owns for that slot
// ("Try" with its picture and what it would add). Built by the vote's template; the vote fills
// it each time it opens. Rule: rows are named Item1, Item2… from the top and kept for the next
// vote (unused ones hidden); more lines than rows fold the lowest into the last row ("3 more").
#pragma once

#include <functional>
#include <vector>

#include "data/OutfitScore.h"
#include "platform/core/Component.h"

namespace engine {
class SceneObject;
}

class VoteBreakdown : public engine::Component {
 public:
  /// Makes one empty row under `parent`: children Icon (image), Name and Score (texts), and
  /// Try with Icon and Gain.
  using RowTemplate = std::function<engine::SceneObject*(engine::SceneObject* parent)>;

  RowTemplate rowTemplate;
  /// The most rows the card holds.
  int maxRows = 10;
  /// Reference pixels from one row's top to the next one's.
  float rowStep = 58;

  /// Shows `lines` (best first), replacing what the last vote showed.
  void Show(const std::vector<ScoredItem>& lines);

 private:
  engine::SceneObject* Row(int number);
  void SetIcon(engine::SceneObject& row, const char* path, const DressDataRef& item);

  int votes_ = 0;  // how many times Show ran: a late icon of an earlier vote is dropped
};
