// The popup listing the items of a day just claimed. Created hidden with the daily screen;
// filled and shown by UIDailyReward, closed by its own button.
// Rule: one slot per reward item in day order; slots of items missing from the catalogues
// show without an icon.
#pragma once

#include <vector>

#include "data/DailyInitData.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

class PopupGetDailyReward : public engine::Component {
 public:
  /// Slot objects; the first child of each carries the item's image.
  std::vector<engine::Ref<engine::SceneObject>> itemsReward;

  void LoadItemIcon(const std::vector<ItemDailyReward>& items, const DailyInitData& data);
  void ClosePopupGetDailyReward();
};
