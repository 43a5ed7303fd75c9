// Lines children up left to right with `spacing` between them; childControlHeight makes each
// child as tall as the inner area.
#pragma once

#include "platform/ui/LayoutGroup.h"

namespace engine {

class HorizontalLayoutGroup : public LayoutGroup {
 public:
  float spacing = 0;
  bool childControlHeight = false;

 protected:
  bool GrowsSideways() const override { return true; }
  Vector2 Arrange(const std::vector<RectTransform*>& children, Vector2 inner) override;
};

}  // namespace engine
