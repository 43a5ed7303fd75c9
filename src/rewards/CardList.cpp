#include "rewards/CardList.h"

#include "platform/core/SceneObject.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"

namespace rewards {

void ScrollToCard(engine::ScrollRect* list, std::size_t index, std::size_t count) {
  if (!list || count == 0 || index >= count) return;
  engine::RectTransform* content = list->content.get();
  if (!content) return;
  if (auto* layout = content->sceneObject().GetComponent<engine::LayoutGroup>()) layout->Apply();
  // Cards of one height: the card's share of the list is its share of the scroll range, which
  // keeps the first card at the top, the last at the bottom and every other one in between.
  const float fromTop = count > 1 ? static_cast<float>(index) / static_cast<float>(count - 1) : 0;
  list->SetVerticalNormalizedPosition(1 - fromTop);
}

}  // namespace rewards
