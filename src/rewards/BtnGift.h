// The button of the theme selection that opens the gift screen.
// Rule: opening goes through the screen manager (bound by the game scene).
#pragma once

#include <functional>

#include "platform/core/Component.h"

class BtnGift : public engine::Component {
 public:
  std::function<void()> openScreen;

  void ShowUIGift() {
    if (openScreen) openScreen();
  }
};
