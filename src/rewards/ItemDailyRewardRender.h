// One item slot of a daily-reward day panel: the item's icon and the tick shown once the day
// is claimed. Made by the day panel template; filled by DayDailyRewardRender.
// Rule: a code missing from its catalogue leaves the icon empty (hidden), the slot stays.
#pragma once

#include "data/DailyInitData.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/Image.h"

class ItemDailyRewardRender : public engine::Component {
 public:
  engine::Ref<engine::Image> itemReward;
  engine::Ref<engine::Image> tick;

  /// Shows the icon of the reward's item, looked up in the calendar's catalogues.
  void InitItemReward(const ItemDailyReward& reward, const DailyInitData& data);
};
