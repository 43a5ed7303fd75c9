#include "startup/UserDataManager.h"

#include "framework/NotificationCenter.h"
#include "startup/GameDataManager.h"
#include "startup/SaveDataReporting.h"

engine::Routine UserDataManager::Loader() {
  if (isReady) co_return;
  if (!userSaveData) {
    // Made here rather than on waking up, when the catalogue loader is sure to be the
    // scene's own and not one created early by this look-up.
    GameDataManager* data = GameDataManager::Instance();
    userSaveData = std::make_unique<UserSaveData>(data->gameState, *data->dressDb, *data->categoryDb);
    userSaveData->SetHooks(std::make_shared<SaveDataReporting>());
  }
  // Unreadable keys are kept aside and replaced by their defaults inside LoadUserData, so the
  // player's data is always usable and start-up goes on.
  userSaveData->LoadUserData();
  isReady = true;
  Kova::Utilities::NotificationCenter::DefaultCenter()->PostNotification(this, ReadyEvent);
}
