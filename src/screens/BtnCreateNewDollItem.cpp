/*
 * Handles the tap that starts a new doll: the doll is created before the screen changes to the
 * builder, then the play is counted and reported.
 */
#include "screens/BtnCreateNewDollItem.h"

#include "platform/storage/Prefs.h"
#include "services/analytics/GAManager.h"
#include "startup/TouchManager.h"

using Kova::Firebase::Analytics::GAManager;

void BtnCreateNewDollItem::OnClick() {
  if (!_userSaveData) return;
  _userSaveData->CreateNewDoll();
  _userSaveData->_gameState->ChangeScreen(GameScreen::DollBuild);
  UserLog& log = _userSaveData->userInfo.log;
  ++log.count_user_play_dress_build;
  GAManager::SetUserProperty("count_user_play_dress_build", log.count_user_play_dress_build);
  GAManager::LogEvent("play_dress_mode");
  // Until the TouchStep10 key is stored, the tap also reports a checkpoint and stops the tutorial.
  if (!engine::Prefs::Main().HasKey("TouchStep10")) {
    GAManager::Checkpoint(_userSaveData->userInfo.checkpoint.choose_create_new_doll);
    if (TouchManager* tutorial = TouchManager::instance.get()) {
      tutorial->SkipSaveTouch(7);
      tutorial->StopToturial();
    }
  }
  // Comes last, after the count has been raised.
  _userSaveData->SaveUserData();
}
