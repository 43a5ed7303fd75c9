// Pointer, keyboard and text input of the frame. Mouse and touch are one kind of pointer
// (id 0 is the mouse or the first finger; more fingers take the next free ids); SDL's
// synthetic copies (mouse events made from touches, touches made from the mouse) are dropped
// so one tap is one press. A file dropped on the window is an event of its own. The app shell hands every polled SDL event to HandleEvent, and the
// frame's Input phase calls BeginFrame (EventSystem::InstallFrameHook does that, then runs the
// UI). The automation driver injects pointers through the same path as a real mouse.
// Main thread only.
//
//   if (engine::Input::GetPointerDown(0)) start(engine::Input::PointerPosition(0));
//   engine::Input::InjectPointer(0, engine::PointerPhase::Down, {540, 960});  // reference coords
#pragma once

#include <SDL_events.h>
#include <SDL_keycode.h>

#include <string>
#include <vector>

#include "platform/core/Vector.h"
#include "platform/input/KeyChord.h"

namespace engine {

enum class PointerPhase { Down, Move, Up, Cancel };

/// One change of a pointer, in the order it happened.
struct PointerEvent {
  int pointerId = 0;
  PointerPhase phase = PointerPhase::Move;
  Vector2 screen;     // output pixels
  Vector2 reference;  // reference coordinates (origin top-left, y down)
};

/// Everything that happened since the previous frame, in order.
struct InputEvent {
  enum class Kind { Pointer, Text, Key, Wheel, Drop } kind = Kind::Pointer;
  PointerEvent pointer;  // Pointer; the wheel's pointer position for Wheel
  std::string text;      // Text: UTF-8; Drop: the dropped file's path
  SDL_Keycode key = 0;   // Key (presses only, a held key's repeats too)
  std::uint8_t mods = 0;  // Key: the KeyMod bits held with it
  Vector2 wheel;         // Wheel steps, y positive away from the user
};

class Input {
 public:
  /// Queues one SDL event for the next BeginFrame. Events of no interest are ignored.
  static void HandleEvent(const SDL_Event& event);
  /// Queues a pointer change at a reference point, exactly as a real mouse or finger would.
  static void InjectPointer(int pointerId, PointerPhase phase, Vector2 reference);
  /// Queues typed text (the driver's "type") / a key press.
  static void InjectText(std::string utf8);
  static void InjectKey(SDL_Keycode key, std::uint8_t mods = kModNone);

  /// Starts the frame: clears last frame's presses and releases and applies the queued events.
  static void BeginFrame();
  /// The events applied by the last BeginFrame, in order (the EventSystem walks them).
  static const std::vector<InputEvent>& FrameEvents();

  static bool GetPointerDown(int pointerId = 0);  // pressed this frame
  static bool GetPointerUp(int pointerId = 0);    // released or cancelled this frame
  static bool GetPointerHeld(int pointerId = 0);  // down now
  static Vector2 PointerPosition(int pointerId = 0);        // reference coordinates, last known
  static Vector2 PointerScreenPosition(int pointerId = 0);  // output pixels, last known
  /// The lowest pointer id that is down, or -1.
  static int FirstPointer();
  static int PointerCount();  // pointers down now
  /// Whether the pointer was ever seen (so its position means something).
  static bool HasPointer(int pointerId);
  static bool GetKeyDown(SDL_Keycode key);  // with any modifiers
  /// Pressed this frame with exactly these modifiers.
  static bool GetKeyDown(const KeyChord& chord);
  static Vector2 WheelDelta();
  /// The files dropped on the window this frame, in order (a file manager's drag and drop).
  static std::vector<std::string> DroppedFiles();

  /// Forgets all state and queued events (a new engine, tests).
  static void Reset();
};

}  // namespace engine
