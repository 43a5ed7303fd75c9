// Fades and disables a whole UI subtree: alpha multiplies every graphic under it, and a group
// that is not interactable or does not block raycasts makes its subtree invisible to pointers
// (popups fading in and out). Used by the canvas painter and the EventSystem.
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
  /// False when an enabled group on the way up neither blocks raycasts nor is interactable.
  static bool ReceivesPointer(const SceneObject& object);
};

}  // namespace engine
