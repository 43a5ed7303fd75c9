// Undo and redo in the doll editor and the show dress-up: every change of the edited doll (an
// item on or off, a colour, a random dress, a reset) or of her backdrop is a step, found by
// comparing what she is at the end of each frame with what she was, so no way of changing her
// is missed. The stage, the worn marks and the palette follow each step. Placed on the dress-up
// panels with the undo and redo buttons, which show greyed while there is nothing to undo or
// redo; Ctrl+Z undoes, Ctrl+Shift+Z and Ctrl+Y redo while the buttons show.
// Rules: leaving the dress-up screens forgets the history; a step never changes the player's
// unlocks, hearts or random-dress uses, and never puts back an item she no longer owns (that
// slot keeps what she wears).
#pragma once

#include <string>

#include "data/DollData.h"
#include "data/GameScreen.h"
#include "data/UserSaveData.h"
#include "doll/DollBuilder.h"
#include "framework/UndoHistory.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/Button.h"

class DressUpHistory : public engine::Component {
 public:
  /// What one step puts back: the doll, what the layering rule took off her, her backdrop.
  struct State {
    DollData doll;
    DollData takenOff;
    std::string background;
    friend bool operator==(const State&, const State&) = default;
  };
  /// The steps kept; older ones are forgotten.
  static constexpr std::size_t StepLimit = 100;

  UserSaveData* userSaveData = nullptr;
  engine::Ref<DollBuilder> dollBuilder;
  engine::Ref<engine::Button> btnUndo;
  engine::Ref<engine::Button> btnRedo;

  void Undo();
  void Redo();
  bool CanUndo() const { return history_.CanUndo(); }
  bool CanRedo() const { return history_.CanRedo(); }

  void Update() override;
  void LateUpdate() override;

 private:
  State Current() const;
  void Apply(State state);
  void ShowButtons();

  Kova::Utilities::UndoHistory<State> history_{StepLimit};
  State last_;
  bool tracking_ = false;
  GameScreen trackedScreen_ = GameScreen::Home;
};
