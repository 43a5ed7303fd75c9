// The keyboard's undo and redo: Ctrl+Z undoes, Ctrl+Shift+Z and Ctrl+Y redo. Read by the
// dress-up's history and by the home room during their Update, for the frame's key presses.
#pragma once

#include "platform/input/Input.h"

namespace Kova::Utilities {

inline bool UndoKeyPressed() { return engine::Input::GetKeyDown(engine::KeyChord{SDLK_z, engine::kModCtrl}); }

inline bool RedoKeyPressed() {
  return engine::Input::GetKeyDown(engine::KeyChord{SDLK_z, engine::kModCtrl | engine::kModShift}) ||
         engine::Input::GetKeyDown(engine::KeyChord{SDLK_y, engine::kModCtrl});
}

}  // namespace Kova::Utilities
