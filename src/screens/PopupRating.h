// The rating prompt: a row of stars. Four or five stars run the primary action (the store
// page) half a second after lighting up, so the player sees her choice; one to three run the
// secondary action (the thank-you) at once. Made by the screen manager, set up by RateMyGame.
// A star tapped after the answer (a double tap, or another star within the half second)
// changes nothing, so the store opens once and never after a thank-you.
// Rule: the stars are bound once, when the popup is created, after the base buttons.
#pragma once

#include <vector>

#include "platform/render/Sprite.h"
#include "platform/routine/Routine.h"
#include "screens/Popup.h"

class PopupRating : public Popup {
 public:
  engine::Sprite star;
  engine::Sprite starVote;
  /// The star buttons from left to right; each shows its picture on the button's image.
  std::vector<engine::Ref<engine::Button>> stars;

  /// Lights the first `mark` stars and answers: 4 or more -> primary after 0.5 s, else secondary.
  void Ratting(int mark);

  void Awake() override;

 private:
  bool answered = false;

  void ShowStars(int lit);
  engine::Routine PrimaryAfterPause();
};
