// Fades and disables a whole UI subtree: alpha multiplies every graphic under it; a group that
// does not block raycasts lets pointers through its subtree, and one that is not interactable
// keeps the widgets under it from reacting (they still block what is behind). Popups fading in
// and out use it. Used by the canvas painter, the EventSystem and Selectable.
//
//   obj->AddComponent<engine::CanvasGroup>()->alpha = 0.5f;
#pragma once

#include "platform/core/Component.h"

namespace engine {

class SceneObject;

class CanvasGroup : public Component {
 public:
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;

  /// Product of the enabled groups' alpha from `object` up to the root.
  static float AlphaOf(const SceneObject& object);
  /// False when an enabled group from `object` up does not block raycasts.
  static bool BlocksRaycastsAt(const SceneObject& object);
  /// False when an enabled group from `object` up is not interactable.
  static bool InteractableAt(const SceneObject& object);
};

}  // namespace engine
