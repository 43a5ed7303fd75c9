// The reset button: default parts on the edited doll, once the player has said yes to the
// "Start again?" question (the button asks; the question's yes calls ResetDoll). A new doll is made anew and the screen
// opened again (which rebuilds the stage doll and the tabs); a saved doll keeps its uid, so
// saving it later replaces its gallery entry, and the stage is brought in line at once.
// Rule: nothing is saved here; the editor's save does that.
#pragma once

#include "data/UserSaveData.h"
#include "doll/DollBuilder.h"
#include "platform/core/Component.h"

class BtnResetDoll : public engine::Component {
 public:
  UserSaveData* _userSaveData = nullptr;
  engine::Ref<DollBuilder> dollBuilder;

  void ResetDoll() {
    if (!_userSaveData || !_userSaveData->_gameState) return;
    GameState& state = *_userSaveData->_gameState;
    if (_userSaveData->currentDoll.isNew) {
      GameScreen screen = state.screen;
      _userSaveData->CreateNewDoll();
      state.ChangeScreen(screen);
      return;
    }
    _userSaveData->ResetDoll(_userSaveData->currentDoll.uid);
    // ResetDoll announces nothing: the stage and the grid's worn marks are refreshed here.
    if (DollBuilder* builder = dollBuilder.get()) builder->InitDoll();
    state.ChangeCategory(state.currentDressCategory);
  }
};
