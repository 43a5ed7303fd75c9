/*
 * Composes local position, rotation and scale into world values by walking the parent chain, and
 * inverts that map to go back. Nothing is cached: each query recomputes the chain, so a changed
 * parent shows at once and the cost grows with depth.
 */
#include "platform/core/Transform.h"

#include <cmath>
#include <numbers>

#include "platform/core/SceneObject.h"

namespace engine {

Affine2D Affine2D::Then(const Affine2D& o) const {
  return {o.a * a + o.c * b, o.b * a + o.d * b, o.a * c + o.c * d,
          o.b * c + o.d * d, o.a * tx + o.c * ty + o.tx, o.b * tx + o.d * ty + o.ty};
}

Affine2D Affine2D::Inverse() const {
  float det = a * d - b * c;
  // A zero scale collapses the object; the inverse then maps everything to its origin.
  if (std::fabs(det) < 1e-12f) return {0, 0, 0, 0, 0, 0};
  float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
  // The translation is undone after the inverse matrix: with scale 2 and tx 10, ia is 0.5 and the
  // new tx is -5, so world 14 returns to 2.
  return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
}

// Scales first, then rotates, then translates: with t (5, 0), 90 degrees and s (2, 1), the point
// (1, 0) lands on (5, 2).
Affine2D Affine2D::TRS(Vector2 t, float degrees, Vector2 s) {
  float r = degrees * std::numbers::pi_v<float> / 180.0f;
  float cs = std::cos(r), sn = std::sin(r);
  return {cs * s.x, sn * s.x, -sn * s.y, cs * s.y, t.x, t.y};
}

Affine2D Transform::LocalToWorld() const {
  Affine2D local = Affine2D::TRS(localPosition.xy(), localRotation, localScale.xy());
  if (SceneObject* p = owner_.parent()) return local.Then(p->transform().LocalToWorld());
  return local;
}

Vector3 Transform::position() const {
  Vector2 p = LocalToWorld().Apply({0, 0});
  float z = localPosition.z;
  // Depth is a plain sum up the chain, untouched by the parents' scale or rotation.
  for (SceneObject* p2 = owner_.parent(); p2; p2 = p2->parent()) z += p2->transform().localPosition.z;
  return {p.x, p.y, z};
}

void Transform::SetPosition(Vector3 world) {
  float parentZ = 0;
  Vector2 local = world.xy();
  if (SceneObject* p = owner_.parent()) {
    local = p->transform().InverseTransformPoint(world.xy());
    parentZ = p->transform().position().z;
  }
  localPosition = {local.x, local.y, world.z - parentZ};
}

float Transform::rotation() const {
  float r = localRotation;
  for (SceneObject* p = owner_.parent(); p; p = p->parent()) r += p->transform().localRotation;
  return r;
}

void Transform::SetRotation(float worldDegrees) {
  // What remains is the parents' sum: if they add up to 30, a world angle of 90 stores 60. Angles
  // are not wrapped to 360.
  float parent = rotation() - localRotation;
  localRotation = worldDegrees - parent;
}

Vector2 Transform::lossyScale() const {
  Vector2 s = localScale.xy();
  for (SceneObject* p = owner_.parent(); p; p = p->parent()) {
    s.x *= p->transform().localScale.x;
    s.y *= p->transform().localScale.y;
  }
  return s;
}

}  // namespace engine
