// A world-space component that draws its own triangles (skeletons): the renderer calls it
// in the same draw order as sprite renderers (sortingOrder, then z, then tree order).
// Used by SkeletonAnimation. Rule: draw only through the Renderer it is handed.
#pragma once

#include <optional>

#include "platform/core/Component.h"
#include "platform/render/Camera.h"
#include "platform/render/Rect.h"

namespace engine {

class Renderer;

class WorldDrawable : public Component {
 public:
  int sortingOrder = 0;
  /// Draws the component through `view`; returns how many draw calls it made.
  virtual int DrawWorld(Renderer& renderer, const Camera::View& view) = 0;
  /// The world box of what DrawWorld would draw now (x, y its lower-left corner, y up), or
  /// nothing when it would draw nothing. Frames object snapshots.
  virtual std::optional<Rect> WorldBounds(Renderer& renderer) = 0;
};

}  // namespace engine
