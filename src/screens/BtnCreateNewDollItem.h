// The gallery's first card: starts a new doll in the editor and counts the play.
// Made by the gallery list (HomeDollList) in front of the saved dolls.
#pragma once

#include "data/UserSaveData.h"
#include "platform/core/Component.h"

class BtnCreateNewDollItem : public engine::Component {
 public:
  UserSaveData* _userSaveData = nullptr;

  void OnClick();
};
