/*
 * Converts points between the y-down reference frame and y-up canvas space, and lists the root
 * canvases for painting and hit testing. Both conversions mirror y about the frame height, so
 * applying one after the other gives the point back.
 */
#include "platform/ui/Canvas.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/render/ScreenMapping.h"
#include "platform/ui/CanvasPainter.h"

namespace engine {

Vector2 Canvas::ReferenceToCanvas(Vector2 ref) { return {ref.x, ScreenMapping::kReferenceHeight - ref.y}; }
Vector2 Canvas::CanvasToReference(Vector2 c) { return {c.x, ScreenMapping::kReferenceHeight - c.y}; }

void Canvas::Awake() { InstallCanvasPainter(); }

std::vector<Canvas*> Canvas::InDrawOrder() {
  std::vector<Canvas*> out;
  if (!Engine::HasCurrent()) return out;
  for (Canvas* c : Engine::Current().Scenes().FindObjectsOfType<Canvas>()) {
    SceneObject* parent = c->sceneObject().parent();
    // A canvas below another is left out, since its parent's tree walk already reaches it.
    if (c->isActiveAndEnabled() && !(parent && parent->GetComponentInParent<Canvas>())) out.push_back(c);
  }
  // Must stay stable: equal sortingOrder keeps the order in which the canvases were found.
  std::stable_sort(out.begin(), out.end(), [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
  return out;
}

}  // namespace engine
