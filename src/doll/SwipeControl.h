// Scrolls a panel's list to the top or the middle: through its scroll view when it has one
// (the list laid out first, so a list refilled this frame lands where asked), else through its
// scroll bar. A horizontal strip's start is its left end. On the category and item panels;
// RightLayout and the category list call it after a rebuild.
// Rule: with neither set both calls do nothing.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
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
    if (engine::ScrollRect* scroll = scrollRect.get()) {
      if (engine::RectTransform* content = scroll->content.get())
        if (auto* layout = content->sceneObject().GetComponent<engine::LayoutGroup>()) layout->Apply();
      if (scroll->vertical) scroll->SetVerticalNormalizedPosition(value);
      else scroll->SetHorizontalNormalizedPosition(1 - value);
    } else if (engine::Scrollbar* bar = scrollbar.get()) {
      bar->SetValue(value);
    }
  }
};
