/*
 * Awake wires the buttons to the virtual click handlers, and each handler runs whatever action
 * SetData stored last. The listeners therefore stay in place while the actions change between
 * showings.
 */
#include "screens/Popup.h"

#include "platform/anim/FeedbackPlayer.h"
#include "platform/core/SceneObject.h"

void Popup::Awake() {
  Bind(primaryBinding_, BtnPrimary, &Popup::OnPrimaryClick);
  Bind(secondaryBinding_, BtnSecondary, &Popup::OnSecondaryClick);
  Bind(closeBinding_, BtnClose, &Popup::OnCloseClick);
}

void Popup::Bind(Binding& binding, const engine::Ref<engine::Button>& button, void (Popup::*handler)()) {
  // Dropping the earlier listener first keeps a repeated Bind from running the handler twice per
  // click.
  if (engine::Button* old = binding.button.get()) old->onClick.RemoveListener(binding.listener);
  binding = {};
  engine::Button* b = button.get();
  if (!b) return;
  engine::Ref<Popup> self{this};
  binding.button = button;
  binding.listener = b->onClick.AddListener([self, handler] {
    // The call through a member pointer is still virtual, so a subclass's override of the handler
    // runs.
    if (Popup* popup = self.get()) (popup->*handler)();
  });
}

void Popup::OnEnable() {
  if (auto* entrance = sceneObject().GetComponent<engine::FeedbackPlayer>()) entrance->Play();
}

void Popup::SetData(const std::optional<std::string>& msg, Action primary, Action secondary, Action close) {
  // An empty string does clear the label; only nullopt keeps the old text.
  if (msg)
    if (engine::Text* label = text.get()) label->text = *msg;
  primaryAction = std::move(primary);
  secondaryAction = std::move(secondary);
  closeAction = std::move(close);
}

void Popup::Show() { sceneObject().SetActive(true); }
void Popup::Hide() { sceneObject().SetActive(false); }

void Popup::OnPrimaryClick() {
  Hide();
  // A copy: the action may call SetData on this popup and replace it while it runs.
  if (Action action = primaryAction) action();
}

void Popup::OnSecondaryClick() {
  // An empty action is skipped, and the popup still closes.
  if (Action action = secondaryAction) action();
  Hide();
}

void Popup::OnCloseClick() {
  if (Action action = closeAction) action();
  Hide();
}
