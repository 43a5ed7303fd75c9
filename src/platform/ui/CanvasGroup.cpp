/*
 * Answers three questions about an object by walking from it to the root on every call, with
 * nothing cached. Disabled groups are ignored, and an object without groups gets alpha 1 and true.
 */
#include "platform/ui/CanvasGroup.h"

#include "platform/core/SceneObject.h"

namespace engine {

float CanvasGroup::AlphaOf(const SceneObject& object) {
  float a = 1;
  // Groups multiply: 0.5 on the object and 0.5 on its parent give 0.25.
  for (const SceneObject* o = &object; o; o = o->parent())
    for (CanvasGroup* g : o->GetComponents<CanvasGroup>())
      if (g->enabled()) a *= g->alpha;
  return a;
}

bool CanvasGroup::BlocksRaycastsAt(const SceneObject& object) {
  for (const SceneObject* o = &object; o; o = o->parent())
    for (CanvasGroup* g : o->GetComponents<CanvasGroup>())
      if (g->enabled() && !g->blocksRaycasts) return false;
  return true;
}

bool CanvasGroup::InteractableAt(const SceneObject& object) {
  for (const SceneObject* o = &object; o; o = o->parent())
    for (CanvasGroup* g : o->GetComponents<CanvasGroup>())
      if (g->enabled() && !g->interactable) return false;
  return true;
}

}  // namespace engine
