/*
 * Fills a card with one row per scored item, reusing the rows of earlier votes. Show walks the
 * lines, gets each row from Row, which finds it by name or builds it, and then sets its texts and
 * icons. Icons arrive asynchronously, so SetIcon remembers the value of votes_ at the request and
 * compares it on arrival. Row numbers start at 1, while the lines are indexed from 0.
 */
#include "screens/VoteBreakdown.h"

#include <string>

#include "framework/AssetReferenceUntils.h"
#include "platform/core/SceneObject.h"
#include "platform/storage/SpriteAsset.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace {

// A row without the child, or a child without a text component, is left as it is, so a template
// may omit parts.
void SetText(engine::SceneObject& row, const char* path, const std::string& words) {
  if (engine::SceneObject* child = row.Find(path))
    if (auto* text = child->GetComponent<engine::Text>()) text->text = words;
}

std::string Points(std::int32_t score) { return "+" + std::to_string(score); }

}  // namespace

// Hidden until the icon is there (a browser fetches an icon when it is first needed); an icon
// that arrives after the next vote has filled the row is dropped.
void VoteBreakdown::SetIcon(engine::SceneObject& row, const char* path, const DressDataRef& item) {
  engine::SceneObject* child = row.Find(path);
  auto* image = child ? child->GetComponent<engine::Image>() : nullptr;
  if (!image) return;
  // Hidden before the item check, so a reused row with no item does not keep the picture of an
  // earlier vote.
  child->SetActive(false);
  if (!item) return;
  engine::Ref<VoteBreakdown> self(this);
  engine::Ref<engine::Image> target(image);
  // The callback may run after the card or the row is gone, so it holds references it can test
  // instead of raw pointers. The vote number is captured by value, to be compared with the current
  // one.
  Kova::AssetReferenceUntils::GetAssetAsync<engine::SpriteAsset>(
      item->icon, [self, target, vote = votes_](std::shared_ptr<const engine::SpriteAsset> icon) {
        VoteBreakdown* breakdown = self.get();
        engine::Image* shown = target.get();
        if (!breakdown || breakdown->votes_ != vote || !shown || !icon) return;
        shown->sprite = engine::Sprite(*icon);
        shown->sceneObject().SetActive(true);
      });
}

// Rows are placed once, when created: with a step of 58, Item3 sits at -116. A later change of
// rowStep does not move existing rows.
engine::SceneObject* VoteBreakdown::Row(int number) {
  const std::string name = "Item" + std::to_string(number);
  if (engine::SceneObject* row = sceneObject().Find(name)) return row;
  engine::SceneObject* row = rowTemplate ? rowTemplate(&sceneObject()) : nullptr;
  if (!row) return nullptr;
  row->SetName(name);
  if (auto* rect = row->GetComponent<engine::RectTransform>())
    rect->anchoredPosition.y = -rowStep * static_cast<float>(number - 1);
  return row;
}

void VoteBreakdown::Show(const std::vector<ScoredItem>& lines) {
  // Raised before any icon is requested, so this vote's requests carry the new number and older
  // ones no longer match.
  ++votes_;
  const int count = static_cast<int>(lines.size());
  // The rows the card holds; the last one sums up the lowest lines when there are more.
  const int shown = count > maxRows ? maxRows - 1 : count;
  int number = 1;
  for (; number <= shown; ++number) {
    engine::SceneObject* row = Row(number);
    if (!row) return;
    const ScoredItem& line = lines[static_cast<std::size_t>(number - 1)];
    row->SetActive(true);
    SetIcon(*row, "Icon", line.item);
    SetText(*row, "Name", outfit_score::SlotCaption(line.type));
    SetText(*row, "Score", Points(line.score));
    if (engine::SceneObject* better = row->Find("Try")) better->SetActive(line.better != nullptr);
    if (line.better) {
      SetIcon(*row, "Try/Icon", line.better);
      SetText(*row, "Try/Gain", Points(line.gain));
    }
  }
  // With maxRows 10 and 13 lines, shown is 9 and the tenth row reads "4 more" with the sum of the
  // last four scores. Exactly 10 lines fill the rows without a summary.
  if (count > shown) {
    engine::SceneObject* row = Row(number++);
    if (!row) return;
    std::int32_t rest = 0;
    for (int i = shown; i < count; ++i) rest += lines[static_cast<std::size_t>(i)].score;
    row->SetActive(true);
    SetIcon(*row, "Icon", nullptr);
    SetText(*row, "Name", std::to_string(count - shown) + " more");
    SetText(*row, "Score", Points(rest));
    if (engine::SceneObject* better = row->Find("Try")) better->SetActive(false);
  }
  // Hides the rows left from a longer vote. It stops at the first missing number, which works
  // because rows are created in sequence without gaps.
  for (;; ++number) {
    engine::SceneObject* row = sceneObject().Find("Item" + std::to_string(number));
    if (!row) break;
    row->SetActive(false);
  }
}
