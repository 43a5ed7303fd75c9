// Clips its object's subtree to the object's rect, for drawing and for pointer hits: the
// viewport of a scroll view. Nested masks intersect. Used by the canvas painter and the EventSystem.
#pragma once

#include "platform/core/Component.h"

namespace engine {

class Mask : public Component {
 public:
  /// Whether the mask object's own graphic is drawn (a viewport background).
  bool showMaskGraphic = true;
};

}  // namespace engine
