/*
 * Connects two buttons to a pair of replaceable actions. Awake attaches the click listeners, and
 * each click looks up the action stored at that moment, so SetData can be called again without
 * touching the buttons.
 */
#include "services/consent/Popup.h"

#include "platform/core/SceneObject.h"

namespace Kova::ConsentFlow {

void Popup::SetData(const std::optional<std::string>& message, std::function<void()> primary,
                    std::function<void()> secondary) {
  // Without a message the label keeps its text, but both actions are still replaced, so an empty
  // function clears the earlier one.
  if (message)
    if (auto* label = text.get()) label->text = *message;
  PrimaryAction = std::move(primary);
  SecondaryAction = std::move(secondary);
}

void Popup::Awake() {
  // Removed before it is added, so each button holds this popup's handler exactly once.
  engine::Ref<Popup> self(this);
  if (auto* button = btnPrimary.get()) {
    if (primaryListener_) button->onClick.RemoveListener(primaryListener_);
    primaryListener_ = button->onClick.AddListener([self] {
      if (auto* popup = self.get()) popup->OnPrimaryClick();
    });
  }
  if (auto* button = btnSecondary.get()) {
    if (secondaryListener_) button->onClick.RemoveListener(secondaryListener_);
    secondaryListener_ = button->onClick.AddListener([self] {
      if (auto* popup = self.get()) popup->OnSecondaryClick();
    });
  }
}

// Hiding comes first, so an action that shows this popup again leaves it visible; in
// OnSecondaryClick the later hide wins.
void Popup::OnPrimaryClick() {
  sceneObject().SetActive(false);
  if (PrimaryAction) PrimaryAction();
}

void Popup::OnSecondaryClick() {
  if (SecondaryAction) SecondaryAction();
  sceneObject().SetActive(false);
}

}  // namespace Kova::ConsentFlow
