/*
 * Passes a routed click on to onClick, dropping it while the button is disabled or not
 * interactable.
 */
#include "platform/ui/Button.h"

namespace engine {

void Button::OnPointerClick(PointerEventData&) {
  if (IsInteractable() && isActiveAndEnabled()) onClick.Invoke();
}

}  // namespace engine
