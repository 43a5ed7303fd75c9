// Routes the frame's pointer, wheel, text and key input to the UI and to world colliders.
// A press goes to the top-most raycast target under the pointer (canvases by sorting order,
// later siblings over earlier ones, masks and canvas groups respected); with no UI there, to
// the top-most Collider2D under Camera::main(). Handlers are looked for from the hit object
// up (see PointerEvents.h). A click fires only when press and release reach the same click
// handler and the pointer did not move beyond dragThreshold; a drag goes to the nearest drag
// handler (ScrollRect, Slider, a doll). Text and keys go to the selected TextInput.
// Main thread only; state is global to the run (Reset between tests).
//
//   engine::EventSystem::InstallFrameHook(engine);   // once: Input::BeginFrame, then Process
//   if (!engine::EventSystem::IsPointerOverUI(0)) dragCamera();
#pragma once

#include "platform/core/Object.h"
#include "platform/core/Vector.h"

namespace engine {

class Engine;
class Graphic;
class SceneObject;
class TextInput;

class EventSystem {
 public:
  /// Reference pixels a pointer may move between press and release and still click.
  static float dragThreshold;

  /// Adds the Input-phase hook (Input::BeginFrame, then Process) to `engine`; resets the
  /// input and UI state first. Returns the hook id.
  static int InstallFrameHook(Engine& engine);
  /// Dispatches Input::FrameEvents().
  static void Process();

  /// Whether the pointer's last position is over a raycast target of an active canvas.
  static bool IsPointerOverUI(int pointerId = 0);
  /// The top-most raycast target at a reference point, or null.
  static Graphic* RaycastUI(Vector2 reference);

  /// The TextInput receiving text, or null. Selecting ends the edit of the previous one.
  static TextInput* Selected();
  static void Select(TextInput* input);

  static void Reset();
};

}  // namespace engine
