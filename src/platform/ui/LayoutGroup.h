// Base of the layout groups: arranges the active children with a RectTransform (in sibling
// order) inside this rect less its padding, then places the block by childAlignment. Children
// get top-left anchors; their own sizes are kept unless the group controls them. With
// fitToContent the group's own rect grows or shrinks to fit its children along the layout
// (a scroll list's content). Runs every LateUpdate; call Apply() to lay out at once.
#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Vector.h"
#include "platform/ui/Text.h"

namespace engine {

class RectTransform;

struct RectOffset {
  float left = 0, right = 0, top = 0, bottom = 0;
};

class LayoutGroup : public Component {
 public:
  RectOffset padding;
  TextAnchor childAlignment = TextAnchor::UpperLeft;
  bool fitToContent = false;

  void Apply();
  void LateUpdate() override { Apply(); }

 protected:
  /// Whether fitToContent grows the width (a row) rather than the height.
  virtual bool GrowsSideways() const { return false; }
  /// The children to arrange, in sibling order.
  std::vector<RectTransform*> LaidOutChildren() const;
  /// Positions children inside `inner` (this rect less padding, size only) and returns the
  /// size of the block they form.
  virtual Vector2 Arrange(const std::vector<RectTransform*>& children, Vector2 inner) = 0;
  /// Puts a child's top-left corner at `topLeft` (relative to the inner area's top-left,
  /// y down) with `size`.
  void Place(RectTransform& child, Vector2 topLeft, Vector2 size) const;
  Vector2 blockOffset_;  // where the block starts inside the inner area (alignment)
};

}  // namespace engine
