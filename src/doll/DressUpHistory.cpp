#include "doll/DressUpHistory.h"

#include "platform/core/SceneObject.h"
#include "framework/UndoKeys.h"

namespace {

bool Dressing(GameScreen screen) { return screen == GameScreen::DollBuild || screen == GameScreen::Show; }

}  // namespace

DressUpHistory::State DressUpHistory::Current() const {
  return {userSaveData->currentDoll, userSaveData->takenOffByLayering, userSaveData->userInfo.background.code};
}

void DressUpHistory::Update() {
  using namespace Kova::Utilities;
  if (UndoKeyPressed() && btnUndo && TapWouldReach(*btnUndo)) Undo();
  if (RedoKeyPressed() && btnRedo && TapWouldReach(*btnRedo)) Redo();
}

// A change made during the frame becomes one step here, however many slots it touched.
void DressUpHistory::LateUpdate() {
  GameState* state = userSaveData ? userSaveData->_gameState : nullptr;
  if (!state || !Dressing(state->screen)) {
    tracking_ = false;
    history_.Clear();
  } else if (!tracking_ || state->screen != trackedScreen_) {
    // A new visit (or the other dress-up screen) starts with nothing to undo.
    tracking_ = true;
    trackedScreen_ = state->screen;
    history_.Clear();
    last_ = Current();
  } else if (State now = Current(); !(now == last_)) {
    history_.Record(std::move(last_));
    last_ = std::move(now);
  }
  ShowButtons();
}

void DressUpHistory::Undo() {
  if (!tracking_) return;
  if (auto back = history_.Undo(Current())) Apply(std::move(*back));
}

void DressUpHistory::Redo() {
  if (!tracking_) return;
  if (auto again = history_.Redo(Current())) Apply(std::move(*again));
}

void DressUpHistory::Apply(State state) {
  // A slot whose item she no longer owns keeps what she wears now.
  for (const DollData::SlotField& field : DollData::Slots()) {
    const DollItemData& wanted = state.doll.*field.member;
    if (wanted.code.empty() || wanted == userSaveData->currentDoll.*field.member) continue;
    DressDataRef item = userSaveData->dressDb ? userSaveData->dressDb->Find(wanted.code) : nullptr;
    if (!item || !userSaveData->Owns(*item)) state.doll.*field.member = userSaveData->currentDoll.*field.member;
  }
  userSaveData->currentDoll = state.doll;
  userSaveData->takenOffByLayering = state.takenOff;
  userSaveData->RestoreBackground(state.background);
  last_ = Current();
  if (DollBuilder* builder = dollBuilder.get()) builder->InitDoll();
  // The grid's worn marks and the palette follow the doll.
  if (GameState* game = userSaveData->_gameState) game->ChangeCategory(game->currentDressCategory);
  ShowButtons();
}

void DressUpHistory::ShowButtons() {
  if (engine::Button* undo = btnUndo.get()) undo->interactable = history_.CanUndo();
  if (engine::Button* redo = btnRedo.get()) redo->interactable = history_.CanRedo();
}
