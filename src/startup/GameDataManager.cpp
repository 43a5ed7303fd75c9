#include "startup/GameDataManager.h"

#include "framework/NotificationCenter.h"
#include "platform/core/Log.h"

engine::Routine GameDataManager::Loader() {
  if (isReady) co_return;
  // Items and categories are required: without them no screen can be built, so a failure
  // stops here and posts FailedEvent instead of the ready event. The dress catalogue logs its
  // own failure and goes on empty.
  auto* center = Kova::Utilities::NotificationCenter::DefaultCenter();
  if (!categoryDb->ImportFromJson()) {
    center->PostNotification(this, FailedEvent, std::string(CategoryDb::CategoryDataFileName));
    co_return;
  }
  if (!itemDb->ImportFromJson()) {
    center->PostNotification(this, FailedEvent, std::string(ItemDb::DataFile));
    co_return;
  }
  dressDb->ImportFromJson();
  Kova::JsonUtils::LoadTextAsset(ListColor::DataFile, colorDb, "GameDataManager");
  isReady = true;
  center->PostNotification(this, ReadyEvent);
}
