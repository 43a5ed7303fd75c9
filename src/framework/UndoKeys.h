// The keyboard's undo and redo: Ctrl+Z undoes, Ctrl+Shift+Z and Ctrl+Y redo. Read by the
// dress-up's history and by the home room during their Update, for the frame's key presses.
// A shortcut does what a tap on its button would do, so it acts only while a tap there would
// reach the button: not while a popup, a reward screen or an ad lies over it.
#pragma once

#include "platform/core/SceneObject.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

namespace Kova::Utilities {

inline bool TapWouldReach(const engine::Button& button) {
  const engine::SceneObject& target = button.sceneObject();
  if (!target.activeInHierarchy()) return false;
  const auto* rect = target.GetComponent<engine::RectTransform>();
  if (!rect) return false;
  const engine::Graphic* hit = engine::EventSystem::RaycastUI(rect->ReferenceCenter());
  for (const engine::SceneObject* o = hit ? &hit->sceneObject() : nullptr; o; o = o->parent())
    if (o == &target) return true;
  return false;
}

inline bool UndoKeyPressed() { return engine::Input::GetKeyDown(engine::KeyChord{SDLK_z, engine::kModCtrl}); }

inline bool RedoKeyPressed() {
  return engine::Input::GetKeyDown(engine::KeyChord{SDLK_z, engine::kModCtrl | engine::kModShift}) ||
         engine::Input::GetKeyDown(engine::KeyChord{SDLK_y, engine::kModCtrl});
}

}  // namespace Kova::Utilities
