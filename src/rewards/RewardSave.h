// Where the reward screens reach the player's data when their template did not set it: the
// save data held by the saved-data loader. Used by every reward component.
// Rule: only called once start-up has loaded the player's data (the "Game" scene).
#pragma once

#include "data/UserSaveData.h"

namespace rewards {

UserSaveData& LoadedSave();

}  // namespace rewards
