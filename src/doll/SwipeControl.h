// Scrolls a panel's list to the top or the middle through the panel's scroll bar. On the
// category and item panels; RightLayout and the category list call it after a rebuild.
// Rule: a missing scroll bar makes both calls do nothing.
#pragma once

#include "platform/core/Component.h"
#include "platform/ui/Scrollbar.h"

class SwipeControl : public engine::Component {
 public:
  engine::Ref<engine::Scrollbar> scrollbar;

  void SwipeUpper() {
    if (engine::Scrollbar* bar = scrollbar.get()) bar->SetValue(1);
  }
  void SwipeMid() {
    if (engine::Scrollbar* bar = scrollbar.get()) bar->SetValue(0.5f);
  }
};
