// An orthographic camera: shows 2 × orthographicSize world units of height around its
// object's position on the 1080×1920 reference frame (or on an off-screen target), over its
// background colour. Used by the room, the stage photo and pointer-to-world conversion.
// Rule: reference coordinates have their origin top-left, y down; world y points up.
//
//   Vector2 world = engine::Camera::main()->ReferenceToWorld(eventData.position);
//   auto pixels = camera->RenderToTexture(512, 512);   // empty without a renderer
#pragma once

#include <optional>

#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/core/Vector.h"
#include "platform/render/PixelImage.h"

namespace engine {

class SceneObject;

class Camera : public Component {
 public:
  float orthographicSize = 5;
  Color backgroundColor{0.19f, 0.3f, 0.47f, 1};
  /// Cameras draw in increasing depth; each clears its view with its background first
  /// unless clearBackground is off (an overlay camera).
  float depth = 0;
  bool clearBackground = true;

  /// The active camera with the lowest depth (first in tree order on ties), or null.
  static Camera* main();

  Vector2 WorldToReference(Vector3 world) const;
  Vector2 ReferenceToWorld(Vector2 reference) const;

  /// Renders the world seen by this camera into a width×height image (the view keeps this
  /// camera's height; its width follows the target's aspect). `only` limits drawing to one
  /// subtree (an object snapshot). Empty when there is no renderer.
  std::optional<PixelImage> RenderToTexture(int width, int height, const SceneObject* only = nullptr) const;

  /// Output pixels per world unit and the output point the camera centre maps to.
  struct View {
    float pixelsPerUnit = 1;
    Vector2 centerOut;
    Vector2 cameraPos;
    Vector2 WorldToOutput(Vector2 w) const {
      return {centerOut.x + (w.x - cameraPos.x) * pixelsPerUnit, centerOut.y - (w.y - cameraPos.y) * pixelsPerUnit};
    }
  };
  /// The view on an output area `heightPx` high centred on `centerOut`.
  View ViewOn(float heightPx, Vector2 centerOut) const;
};

}  // namespace engine
