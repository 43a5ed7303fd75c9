// Base of 2D point colliders on world objects: an offset in the object's local units and a
// local-space shape; hits are tested through the object's transform (scale and rotation
// included). Used by Physics2D and by the EventSystem's world pointer events.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Vector.h"

namespace engine {

class Collider2D : public Component {
 public:
  Vector2 offset;

  /// Whether a world point is inside the collider.
  bool OverlapPoint(Vector2 world) const;

 protected:
  virtual bool ContainsLocal(Vector2 local) const = 0;
};

}  // namespace engine
