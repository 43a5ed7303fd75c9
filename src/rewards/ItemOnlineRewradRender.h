// One item slot of an online-reward card: the item's icon, dimmed by a shadow until it is
// unlocked, then ticked. Made by the card from its slot template.
// Rule: a code missing from the dress catalogue shows no icon and stays dimmed.
#pragma once

#include "data/OnlineRewardData.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/Image.h"

class ItemOnlineRewradRender : public engine::Component {
 public:
  engine::Ref<engine::Image> itemImage;
  engine::Ref<engine::SceneObject> tick;
  engine::Ref<engine::SceneObject> shadow;

  void InitItemOnlineReward(const ItemOnlineReward& item, bool isClaim, const DressDb& dressDb);
  /// The item was just unlocked: no shadow, a tick.
  void ColectedItem();
};
