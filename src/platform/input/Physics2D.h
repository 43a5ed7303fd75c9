// Point queries against the active 2D colliders of the loaded scenes. The top-most hit is the
// one drawn last: by the sortingOrder of a SpriteRenderer on the collider's object (0 without
// one), then smaller z, then later in tree order. Main thread only.
//
//   if (auto* hit = engine::Physics2D::OverlapPoint(camera->ReferenceToWorld(p))) pick(hit->sceneObject());
#pragma once

#include <vector>

#include "platform/core/Vector.h"

namespace engine {

class Collider2D;

class Physics2D {
 public:
  /// The top-most collider containing the point, or null.
  static Collider2D* OverlapPoint(Vector2 world);
  /// Every collider containing the point, top-most first.
  static std::vector<Collider2D*> OverlapPointAll(Vector2 world);
};

}  // namespace engine
