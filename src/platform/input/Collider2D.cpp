/*
 * Tests a world point by mapping it into the object's local space, subtracting the offset and
 * asking the shape; points on the edge count as inside.
 */
#include "platform/input/Collider2D.h"

#include <cmath>

#include "platform/core/Transform.h"
#include "platform/input/BoxCollider2D.h"
#include "platform/input/CircleCollider2D.h"

namespace engine {

bool Collider2D::OverlapPoint(Vector2 world) const {
  return ContainsLocal(transform().InverseTransformPoint(world) - offset);
}

bool BoxCollider2D::ContainsLocal(Vector2 p) const {
  // Size is the full extent, so {2, 4} accepts x from -1 to 1 and y from -2 to 2.
  return std::fabs(p.x) <= size.x / 2 && std::fabs(p.y) <= size.y / 2;
}

bool CircleCollider2D::ContainsLocal(Vector2 p) const { return p.x * p.x + p.y * p.y <= radius * radius; }

}  // namespace engine
