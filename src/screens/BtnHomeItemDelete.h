// The delete handle on a placed item's selection frame: pressing it removes the item from
// the room. Set up by the item template (`_homeItem`) and by the controller (SetData).
// Rule: it lives on an object with a 2D collider tagged "BtnDelete".
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/PointerEvents.h"

class HomeItem;
class HomeItemController;

class BtnHomeItemDelete : public engine::Component, public engine::IPointerDownHandler {
 public:
  engine::Ref<HomeItem> _homeItem;
  engine::Ref<HomeItemController> _homeItemController;

  void SetData(HomeItemController* homeItemController);
  void OnPointerDown(engine::PointerEventData& e) override;
};
