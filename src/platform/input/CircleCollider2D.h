// A circle collider of `radius` local units around the offset (an ellipse under uneven scale).
//   obj->AddComponent<engine::CircleCollider2D>()->radius = 0.5f;
#pragma once

#include "platform/input/Collider2D.h"

namespace engine {

class CircleCollider2D : public Collider2D {
 public:
  float radius = 0.5f;

 protected:
  bool ContainsLocal(Vector2 local) const override;
};

}  // namespace engine
