// A rectangle collider, `size` in local units centred on the offset.
//   obj->AddComponent<engine::BoxCollider2D>()->size = {2, 4};
#pragma once

#include "platform/input/Collider2D.h"

namespace engine {

class BoxCollider2D : public Collider2D {
 public:
  Vector2 size{1, 1};

 protected:
  bool ContainsLocal(Vector2 local) const override;
};

}  // namespace engine
