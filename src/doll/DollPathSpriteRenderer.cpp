/*
 * Tints the path's renderer with the resolved colour, if one is set.
 */
#include "doll/DollPathSpriteRenderer.h"

void DollPathSpriteRenderer::SetColor(engine::Color color) {
  if (item) item->color = ShownColor(color);
}
