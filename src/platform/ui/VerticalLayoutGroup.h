// Stacks children top to bottom with `spacing` between them; childControlWidth makes each
// child as wide as the inner area.
//   auto* list = content->sceneObject().AddComponent<engine::VerticalLayoutGroup>();
//   list->spacing = 20; list->childControlWidth = true; list->fitToContent = true;
#pragma once

#include "platform/ui/LayoutGroup.h"

namespace engine {

class VerticalLayoutGroup : public LayoutGroup {
 public:
  float spacing = 0;
  bool childControlWidth = false;

 protected:
  Vector2 Arrange(const std::vector<RectTransform*>& children, Vector2 inner) override;
};

}  // namespace engine
