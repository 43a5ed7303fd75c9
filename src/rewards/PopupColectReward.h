// The popup listing the online-reward items a claim just unlocked. Created hidden with the
// online screen; filled and shown by UIOnlineReward, closed by its own button.
// Rule: one slot per taken item, in order; an item missing from the catalogue has no icon.
#pragma once

#include <vector>

#include "data/OnlineRewardData.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/SceneObject.h"

class PopupColectReward : public engine::Component {
 public:
  /// Slot objects; the first child of each carries the item's image.
  std::vector<engine::Ref<engine::SceneObject>> itemTransform;

  void LoadItemRewardColected(const std::vector<ItemOnlineReward>& items, const DressDb& dressDb);
  void ReceiveButton() { sceneObject().SetActive(false); }
};
