// The saved-data loader: loads the player's data once at start-up and holds it for the rest
// of the run. Every screen reaches the player's data through UserDataManager::Instance().
// A restarted loader that already finished does nothing and posts nothing.
#pragma once

#include <memory>
#include <string_view>

#include "data/UserSaveData.h"
#include "framework/ComponentSingleton.h"

class UserDataManager : public ComponentSingleton<UserDataManager> {
 public:
  static constexpr std::string_view ReadyEvent = "OnUserDataManagerReady";

  /// Created by the loader, on the catalogue loader's assets; null before it runs.
  std::unique_ptr<UserSaveData> userSaveData;
  bool isReady = false;

 protected:
  engine::Routine Loader() override;
};
