#include "startup/GameDataManager.h"

#include "framework/NotificationCenter.h"
#include "platform/core/Log.h"

engine::Routine GameDataManager::Loader() {
  if (isReady) co_return;
  // Items and categories are required: without them no screen can be built, so a failure
  // stops here without the ready event. The dress catalogue logs its own failure and goes
  // on empty.
  if (!categoryDb->ImportFromJson()) {
    loadError_ = std::string(CategoryDb::CategoryDataFileName);
    co_return;
  }
  if (!itemDb->ImportFromJson()) {
    loadError_ = std::string(ItemDb::DataFile);
    co_return;
  }
  dressDb->ImportFromJson();
  Kova::JsonUtils::LoadTextAsset(ListColor::DataFile, colorDb, "GameDataManager");
  isReady = true;
  Kova::Utilities::NotificationCenter::DefaultCenter()->PostNotification(this, ReadyEvent);
}
