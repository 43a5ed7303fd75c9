// The show dress-up's back button: returns to the theme selection, the show going on.
#pragma once

#include "platform/core/Component.h"

class BtnBackToSelectTheme : public engine::Component {
 public:
  void BackToSelectTheme();
};
