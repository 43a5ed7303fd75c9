/*
 * Gathers mouse, touch, wheel, keyboard, text and file-drop input and answers questions about it
 * one frame at a time. SDL events and injected input both end up in one queue, in arrival order.
 * BeginFrame turns that queue into the current frame's events and derives pointer, key and wheel
 * state from them, so input queued later shows only after the next BeginFrame. All of it sits in
 * one static state without a lock, so calls must not overlap across threads.
 */
#include "platform/input/Input.h"

#include <SDL_stdinc.h>
#include <SDL_touch.h>

#include <algorithm>
#include <map>
#include <set>

#include "platform/render/ScreenMapping.h"

namespace engine {

namespace {

// held lasts across frames, while down and up last one frame. A press and release taken in by the
// same BeginFrame leave down and up both true and held false.
struct PointerState {
  bool held = false, down = false, up = false;
  Vector2 screen, reference;
};

struct State {
  std::vector<InputEvent> queued;
  std::vector<InputEvent> frame;
  std::map<int, PointerState> pointers;
  std::map<SDL_FingerID, int> fingers;  // SDL finger -> pointer id
  std::set<SDL_Keycode> keysDown;
  Vector2 wheel;
  // Updated as events arrive, not per frame, so a wheel event is placed where the mouse was when
  // it turned.
  Vector2 lastMouseScreen;
};

State& S() {
  static State s;
  return s;
}

void QueuePointer(int id, PointerPhase phase, Vector2 screen) {
  InputEvent e;
  e.kind = InputEvent::Kind::Pointer;
  e.pointer = {id, phase, screen, ScreenMapping::Current().ScreenToReference(screen)};
  S().queued.push_back(std::move(e));
}

// SDL gives mouse positions in window units, which can differ from output pixels: with
// windowToOutput at 2, (100, 50) becomes (200, 100).
Vector2 FromWindow(float x, float y) {
  float k = ScreenMapping::Current().windowToOutput;
  return {x * k, y * k};
}

// SDL gives touch positions as fractions of the window: x = 0.5 on an output 1080 wide becomes
// 540.
Vector2 FromNormalized(float x, float y) {
  const ScreenMapping& m = ScreenMapping::Current();
  return {x * m.outputWidth, y * m.outputHeight};
}

int PointerForFinger(SDL_FingerID finger, bool create) {
  State& s = S();
  if (auto it = s.fingers.find(finger); it != s.fingers.end()) return it->second;
  if (!create) return -1;
  // The lowest id no finger and no held mouse uses, so the first finger is always 0.
  int id = 0;
  auto taken = [&](int i) {
    for (auto& [f, p] : s.fingers)
      if (p == i) return true;
    // A pointer's held flag dates from the last BeginFrame, so an id whose release is still queued
    // counts as taken.
    auto it = s.pointers.find(i);
    return it != s.pointers.end() && it->second.held;
  };
  while (taken(id)) ++id;
  s.fingers[finger] = id;
  return id;
}

}  // namespace

void Input::HandleEvent(const SDL_Event& e) {
  State& s = S();
  switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      // SDL can also report a touch as mouse events; the finger cases already handle it, so taking
      // both would count one touch twice.
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return;
      s.lastMouseScreen = FromWindow(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
      QueuePointer(0, e.type == SDL_MOUSEBUTTONDOWN ? PointerPhase::Down : PointerPhase::Up, s.lastMouseScreen);
      return;
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID) return;
      s.lastMouseScreen = FromWindow(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
      QueuePointer(0, PointerPhase::Move, s.lastMouseScreen);
      return;
    case SDL_MOUSEWHEEL: {
      if (e.wheel.which == SDL_TOUCH_MOUSEID) return;
      InputEvent w;
      w.kind = InputEvent::Kind::Wheel;
      w.pointer = {0, PointerPhase::Move, s.lastMouseScreen,
                   ScreenMapping::Current().ScreenToReference(s.lastMouseScreen)};
      // With flipped scrolling SDL reports negated amounts; the sign is turned back, so -1.5 reads
      // as 1.5.
      float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
      w.wheel = {e.wheel.preciseX * flip, e.wheel.preciseY * flip};
      s.queued.push_back(std::move(w));
      return;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION: {
      if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) return;
      int id = PointerForFinger(e.tfinger.fingerId, e.type == SDL_FINGERDOWN);
      if (id < 0) return;  // motion or release of a finger we never saw go down
      PointerPhase phase = e.type == SDL_FINGERDOWN ? PointerPhase::Down
                           : e.type == SDL_FINGERUP ? PointerPhase::Up
                                                    : PointerPhase::Move;
      QueuePointer(id, phase, FromNormalized(e.tfinger.x, e.tfinger.y));
      // Frees the id for a later touch; the queued release already carries its own copy.
      if (phase == PointerPhase::Up) s.fingers.erase(e.tfinger.fingerId);
      return;
    }
    case SDL_TEXTINPUT:
      InjectText(e.text.text);
      return;
    case SDL_KEYDOWN:
      InjectKey(e.key.keysym.sym, ChordMods(e.key.keysym.mod));
      return;
    case SDL_DROPFILE: {
      if (!e.drop.file) return;
      InputEvent drop;
      drop.kind = InputEvent::Kind::Drop;
      drop.text = e.drop.file;
      // The event owns the name: SDL leaves freeing it to whoever reads the event.
      SDL_free(e.drop.file);
      s.queued.push_back(std::move(drop));
      return;
    }
    case SDL_WINDOWEVENT:
      // A pointer held while the window loses focus never gets its release.
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        for (auto& [id, p] : s.pointers)
          if (p.held) QueuePointer(id, PointerPhase::Cancel, p.screen);
        // Later motion or release of these fingers finds no id and is dropped until they go down
        // again.
        s.fingers.clear();
      }
      return;
    default:
      return;
  }
}

// Stored as a screen position because BeginFrame works out the reference position again from it.
void Input::InjectPointer(int pointerId, PointerPhase phase, Vector2 reference) {
  QueuePointer(pointerId, phase, ScreenMapping::Current().ReferenceToScreen(reference));
}

void Input::InjectText(std::string utf8) {
  InputEvent e;
  e.kind = InputEvent::Kind::Text;
  e.text = std::move(utf8);
  S().queued.push_back(std::move(e));
}

void Input::InjectKey(SDL_Keycode key, std::uint8_t mods) {
  InputEvent e;
  e.kind = InputEvent::Kind::Key;
  e.key = key;
  e.mods = mods;
  S().queued.push_back(std::move(e));
}

void Input::BeginFrame() {
  State& s = S();
  for (auto& [id, p] : s.pointers) p.down = p.up = false;
  s.keysDown.clear();
  s.wheel = {};
  s.frame = std::move(s.queued);
  // A moved-from vector has unspecified contents, so it is emptied explicitly before new events
  // arrive.
  s.queued.clear();
  for (InputEvent& e : s.frame) {
    switch (e.kind) {
      case InputEvent::Kind::Pointer: {
        // Reference positions follow the mapping of this frame, not of the moment queued.
        e.pointer.reference = ScreenMapping::Current().ScreenToReference(e.pointer.screen);
        // Creates the entry on a pointer's first event, even a plain move.
        PointerState& p = s.pointers[e.pointer.pointerId];
        p.screen = e.pointer.screen;
        p.reference = e.pointer.reference;
        if (e.pointer.phase == PointerPhase::Down) {
          p.held = true;
          p.down = true;
        } else if (e.pointer.phase == PointerPhase::Up || e.pointer.phase == PointerPhase::Cancel) {
          // A release without a press gives no up. Cancel sets up too; only the phase in
          // FrameEvents tells them apart.
          if (p.held) p.up = true;
          p.held = false;
        }
        break;
      }
      case InputEvent::Kind::Key:
        s.keysDown.insert(e.key);
        break;
      case InputEvent::Kind::Wheel:
        e.pointer.reference = ScreenMapping::Current().ScreenToReference(e.pointer.screen);
        // Several wheel events in one frame add up: 1 and 0.5 give 1.5.
        s.wheel = s.wheel + e.wheel;
        break;
      case InputEvent::Kind::Text:
      case InputEvent::Kind::Drop:
        break;
    }
  }
}

// The list is replaced by the next BeginFrame or Reset, so references into it must not be kept
// beyond that.
const std::vector<InputEvent>& Input::FrameEvents() { return S().frame; }

namespace {
// Looks up without inserting, so asking about an unknown id does not make HasPointer true.
const PointerState* Find(int id) {
  auto it = S().pointers.find(id);
  return it == S().pointers.end() ? nullptr : &it->second;
}
}  // namespace

bool Input::GetPointerDown(int id) {
  auto* p = Find(id);
  return p && p->down;
}
bool Input::GetPointerUp(int id) {
  auto* p = Find(id);
  return p && p->up;
}
bool Input::GetPointerHeld(int id) {
  auto* p = Find(id);
  return p && p->held;
}
// An unknown pointer gives (0, 0), which is also a real position; HasPointer tells the two apart.
Vector2 Input::PointerPosition(int id) {
  auto* p = Find(id);
  return p ? p->reference : Vector2{};
}
Vector2 Input::PointerScreenPosition(int id) {
  auto* p = Find(id);
  return p ? p->screen : Vector2{};
}
// The map is ordered by id, so this is the lowest held id, not the earliest pressed.
int Input::FirstPointer() {
  for (auto& [id, p] : S().pointers)
    if (p.held) return id;
  return -1;
}
int Input::PointerCount() {
  return static_cast<int>(std::count_if(S().pointers.begin(), S().pointers.end(), [](auto& kv) { return kv.second.held; }));
}
// Stays true after release, since entries go away only in Reset.
bool Input::HasPointer(int id) { return Find(id) != nullptr; }
bool Input::GetKeyDown(SDL_Keycode key) { return S().keysDown.count(key) > 0; }
// Searches the events because keysDown keeps no modifiers. They must match exactly: a chord
// without modifiers fails while one is reported.
bool Input::GetKeyDown(const KeyChord& chord) {
  return std::any_of(S().frame.begin(), S().frame.end(), [&](const InputEvent& e) {
    return e.kind == InputEvent::Kind::Key && e.key == chord.key && e.mods == chord.mods;
  });
}
Vector2 Input::WheelDelta() { return S().wheel; }
std::vector<std::string> Input::DroppedFiles() {
  std::vector<std::string> files;
  for (const InputEvent& e : S().frame)
    if (e.kind == InputEvent::Kind::Drop) files.push_back(e.text);
  return files;
}

// Also drops events still queued and the finger ids.
void Input::Reset() { S() = State{}; }

}  // namespace engine
