// A simple two-button popup of the consent package (distinct from the game's own popups):
// a label and a primary and a secondary button, each running an optional action. Kept for
// a consent dialog of the game's own; the flow does not use it on this platform.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace Kova::ConsentFlow {

class Popup : public engine::Component {
 public:
  engine::Ref<engine::Text> text;
  engine::Ref<engine::Button> btnPrimary;
  engine::Ref<engine::Button> btnSecondary;
  std::function<void()> PrimaryAction;
  std::function<void()> SecondaryAction;

  /// Sets the label when `message` is given and stores both actions (either may be empty).
  void SetData(const std::optional<std::string>& message, std::function<void()> primary,
               std::function<void()> secondary);

  void Awake() override;
  /// Hides the popup, then runs PrimaryAction.
  virtual void OnPrimaryClick();
  /// Runs SecondaryAction, then hides the popup.
  virtual void OnSecondaryClick();

 private:
  int primaryListener_ = 0;
  int secondaryListener_ = 0;
};

}  // namespace Kova::ConsentFlow
