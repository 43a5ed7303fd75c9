/*
 * Works out a sprite's local quad from its pixel size, scale and pivot.
 */
#include "platform/render/SpriteRenderer.h"

namespace engine {

Rect SpriteRenderer::LocalBounds() const {
  if (!sprite.valid() || sprite.pixelsPerUnit <= 0) return {};
  Vector2 size = sprite.size() * (1.0f / sprite.pixelsPerUnit);
  // 200x100 pixels at 100 per unit with a centred pivot give {-1, -0.5, 2, 1}.
  return {-sprite.pivot.x * size.x, -sprite.pivot.y * size.y, size.x, size.y};
}

}  // namespace engine
