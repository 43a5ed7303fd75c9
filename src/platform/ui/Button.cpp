/*
 * Runs a button's own click listeners, then one hook shared by all buttons.
 */
#include "platform/ui/Button.h"

namespace engine {

namespace {
std::function<void()>& AfterAnyClick() {
  static std::function<void()> hook;
  return hook;
}
}  // namespace

void Button::OnPointerClick(PointerEventData&) {
  if (!IsInteractable() || !isActiveAndEnabled()) return;
  onClick.Invoke();
  // Empty until set, and calling an empty std::function would throw.
  if (const auto& hook = AfterAnyClick()) hook();
}

void Button::SetAfterAnyClick(std::function<void()> hook) { AfterAnyClick() = std::move(hook); }

}  // namespace engine
