// Scrolls a panel's list to the top or the middle: through the panel's scroll bar, or, for a
// horizontal strip (no scroll bar), through its scroll view, whose start is the left end.
// On the category and item panels; RightLayout and the category list call it after a rebuild.
// Rule: with neither set both calls do nothing.
#pragma once

#include "platform/core/Component.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Scrollbar.h"

class SwipeControl : public engine::Component {
 public:
  engine::Ref<engine::Scrollbar> scrollbar;
  engine::Ref<engine::ScrollRect> scrollRect;

  void SwipeUpper() { MoveTo(1); }
  void SwipeMid() { MoveTo(0.5f); }

 private:
  void MoveTo(float value) {
    if (engine::Scrollbar* bar = scrollbar.get()) bar->SetValue(value);
    else if (engine::ScrollRect* scroll = scrollRect.get()) scroll->SetHorizontalNormalizedPosition(1 - value);
  }
};
