// Where a scene object sits relative to its parent: position (z orders world sprites),
// rotation about z in degrees, and scale. World values compose up the parent chain.
// Owned by its SceneObject; reached through SceneObject::transform().
#pragma once

#include "platform/core/Vector.h"

namespace engine {

class SceneObject;

/// A 2D affine map: (x, y) -> (a*x + c*y + tx, b*x + d*y + ty).
struct Affine2D {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  Vector2 Apply(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  Affine2D Then(const Affine2D& outer) const;  // outer ∘ this
  Affine2D Inverse() const;
  static Affine2D TRS(Vector2 t, float degrees, Vector2 s);
};

class Transform {
 public:
  explicit Transform(SceneObject& owner) : owner_(owner) {}

  Vector3 localPosition{};
  float localRotation = 0;  // degrees, counter-clockwise
  Vector3 localScale{1, 1, 1};

  SceneObject& sceneObject() const { return owner_; }

  /// Local-to-world map of this object (parents included).
  Affine2D LocalToWorld() const;
  Vector3 position() const;
  void SetPosition(Vector3 world);
  float rotation() const;
  void SetRotation(float worldDegrees);
  Vector2 lossyScale() const;
  Vector2 TransformPoint(Vector2 local) const { return LocalToWorld().Apply(local); }
  Vector2 InverseTransformPoint(Vector2 world) const { return LocalToWorld().Inverse().Apply(world); }

 private:
  SceneObject& owner_;
};

}  // namespace engine
