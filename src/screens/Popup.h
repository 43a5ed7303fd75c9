// The game's simple popups: a message and up to three buttons (primary, secondary, close),
// each running an optional action. Made once from a template under the screen manager's
// popup holder, then shown and hidden. Base of the rating prompt; used for the no-ads and
// no-internet popups. Rule: the primary button hides the popup before its action runs (so
// an action that shows the popup again leaves it shown); the other two run theirs first.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

class Popup : public engine::Component {
 public:
  using Action = std::function<void()>;

  engine::Ref<engine::Text> text;
  engine::Ref<engine::Button> BtnPrimary;
  engine::Ref<engine::Button> BtnSecondary;
  engine::Ref<engine::Button> BtnClose;
  Action primaryAction;
  Action secondaryAction;
  Action closeAction;

  /// The message when given (otherwise the template's stays); all three actions replaced.
  void SetData(const std::optional<std::string>& msg, Action primary, Action secondary, Action close);

  virtual void OnPrimaryClick();
  virtual void OnSecondaryClick();
  virtual void OnCloseClick();

  void Show();
  void Hide();

  /// Binds each set button to its handler exactly once.
  void Awake() override;
  /// Plays the entrance (a FeedbackPlayer on the popup's object) each time it is shown.
  void OnEnable() override;

 private:
  struct Binding {
    engine::Ref<engine::Button> button;
    int listener = 0;
  };
  void Bind(Binding& binding, const engine::Ref<engine::Button>& button, void (Popup::*handler)());

  Binding primaryBinding_, secondaryBinding_, closeBinding_;
};
