/*
 * Passes a press on the handle to the controller's DeleteItem, which ignores a null item; without
 * a controller the press is just logged.
 */
#include "screens/BtnHomeItemDelete.h"

#include "platform/core/Log.h"
#include "screens/HomeItemController.h"

void BtnHomeItemDelete::SetData(HomeItemController* homeItemController) { _homeItemController = homeItemController; }

void BtnHomeItemDelete::OnPointerDown(engine::PointerEventData&) {
  engine::Log::Info("delete clicked");
  if (HomeItemController* controller = _homeItemController.get()) controller->DeleteItem(_homeItem.get());
}
