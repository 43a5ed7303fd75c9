/*
 * Hands out the manager's save data by reference, so callers' edits land in it directly.
 */
#include "rewards/RewardSave.h"

#include "startup/UserDataManager.h"

namespace rewards {

UserSaveData& LoadedSave() { return *UserDataManager::Instance()->userSaveData; }

}  // namespace rewards
