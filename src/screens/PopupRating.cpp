/*
 * Turns a tapped star into a mark, lights the row and passes the answer to the base popup's
 * primary or secondary handler. The answered flag, set before either path starts, lets just one
 * tap through.
 */
#include "screens/PopupRating.h"

#include "platform/core/SceneObject.h"
#include "platform/ui/Image.h"

void PopupRating::Awake() {
  Popup::Awake();
  engine::Ref<PopupRating> self{this};
  for (std::size_t i = 0; i < stars.size(); ++i) {
    engine::Button* button = stars[i].get();
    if (!button) continue;
    // Marks count from 1 while the indices start at 0: with mark 3, stars 0, 1 and 2 light up.
    const int mark = static_cast<int>(i) + 1;
    button->onClick.AddListener([self, mark] {
      if (PopupRating* popup = self.get()) popup->Ratting(mark);
    });
  }
  ShowStars(0);
}

void PopupRating::ShowStars(int lit) {
  for (std::size_t i = 0; i < stars.size(); ++i) {
    engine::Button* button = stars[i].get();
    if (!button) continue;
    if (auto* image = button->sceneObject().GetComponent<engine::Image>())
      image->sprite = static_cast<int>(i) < lit ? starVote : star;
  }
}

void PopupRating::Ratting(int mark) {
  if (answered) return;
  answered = true;
  ShowStars(mark);
  if (mark >= 4)
    StartRoutine(PrimaryAfterPause());
  else
    OnSecondaryClick();
}

engine::Routine PopupRating::PrimaryAfterPause() {
  co_await engine::WaitForSeconds{0.5};
  OnPrimaryClick();
}
