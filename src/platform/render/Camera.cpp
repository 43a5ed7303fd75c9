/*
 * Converts between world units and output pixels through a View, which combines scale, output
 * centre and camera position. Both conversions build the same View on the reference frame, so one
 * undoes the other while the camera stays unchanged.
 */
#include "platform/render/Camera.h"

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Renderer.h"
#include "platform/render/ScreenMapping.h"

namespace engine {

Camera* Camera::main() {
  if (!Engine::HasCurrent()) return nullptr;
  Camera* best = nullptr;
  for (Camera* c : Engine::Current().Scenes().FindObjectsOfType<Camera>())
    if (c->isActiveAndEnabled() && (!best || c->depth < best->depth)) best = c;
  return best;
}

Camera::View Camera::ViewOn(float heightPx, Vector2 centerOut) const {
  // A zero or negative size would divide by zero or flip the picture. With size 5, a height of
  // 1920 gives 192 pixels per unit.
  float size = orthographicSize > 0 ? orthographicSize : 1e-3f;
  return {heightPx / (2 * size), centerOut, transform().position().xy()};
}

Vector2 Camera::WorldToReference(Vector3 world) const {
  View v = ViewOn(ScreenMapping::kReferenceHeight,
                  {ScreenMapping::kReferenceWidth / 2, ScreenMapping::kReferenceHeight / 2});
  return v.WorldToOutput(world.xy());
}

Vector2 Camera::ReferenceToWorld(Vector2 ref) const {
  View v = ViewOn(ScreenMapping::kReferenceHeight,
                  {ScreenMapping::kReferenceWidth / 2, ScreenMapping::kReferenceHeight / 2});
  // Inverse of View::WorldToOutput. Y is subtracted because the axes oppose: at 192 pixels per
  // unit, a point 192 pixels above the centre is one unit higher in the world.
  return {v.cameraPos.x + (ref.x - v.centerOut.x) / v.pixelsPerUnit,
          v.cameraPos.y - (ref.y - v.centerOut.y) / v.pixelsPerUnit};
}

std::optional<PixelImage> Camera::RenderToTexture(int width, int height, const SceneObject* only) const {
  Renderer* r = Renderer::Current();
  if (!r) return std::nullopt;
  return r->RenderCamera(*this, width, height, only);
}

}  // namespace engine
