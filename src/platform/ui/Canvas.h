// The root of a screen-space UI tree. Its rect is the whole 1080×1920 reference frame (the
// renderer scales that frame to the window, letterboxed); canvases draw after the world, in
// increasing sortingOrder (tree order on ties), and the EventSystem raycasts them top-most first.
// Rule: put the Canvas on a root object (or one without a Canvas above); nested canvases are
// plain rects of their parent canvas.
//
//   auto* canvas = engine::CreateUIObject("Canvas", nullptr)->sceneObject().AddComponent<engine::Canvas>();
#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Vector.h"

namespace engine {

class Canvas : public Component {
 public:
  int sortingOrder = 0;

  /// Canvas-space point (y up) of a reference point (y down), and back.
  static Vector2 ReferenceToCanvas(Vector2 ref);
  static Vector2 CanvasToReference(Vector2 canvas);
  /// Active root canvases in draw order (bottom first).
  static std::vector<Canvas*> InDrawOrder();

  /// Makes sure the renderer paints canvases (see CanvasPainter).
  void Awake() override;
};

}  // namespace engine
