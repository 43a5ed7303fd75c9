/*
 * Turns a frame's input events into calls on handler components of scene objects. Process takes
 * the events in order; a press finds its press, click and drag targets once and keeps them in a
 * Track for that pointer id, and later moves and the release go to those targets wherever the
 * pointer is by then. Hit testing walks the canvases from front to back, then tries the world's
 * colliders. Tracks and the selected text input live in one shared State, which Reset replaces
 * whole.
 */
#include "platform/ui/EventSystem.h"

#include <SDL.h>

#include <map>

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/input/Collider2D.h"
#include "platform/input/Input.h"
#include "platform/input/Physics2D.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Mask.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextInput.h"

namespace engine {

float EventSystem::dragThreshold = 20;

namespace {

struct Track {
  PointerEventData data;
  Ref<SceneObject> pressHandler, clickHandler, dragHandler;
  bool pressed = false;
  // Stays set for the rest of the press, so moving away and back to the start still gives no
  // click.
  bool beyondThreshold = false;
};

struct State {
  std::map<int, Track> tracks;
  Ref<TextInput> selected;
};

State& S() {
  static State s;
  return s;
}

template <class I>
bool Handles(const SceneObject& o) {
  for (Component* c : o.Components())
    if (c->enabled() && dynamic_cast<I*>(c)) return true;
  return false;
}

// The nearest object from `from` up through its parents with an enabled handler of kind I.
template <class I>
SceneObject* FindHandler(SceneObject* from) {
  for (SceneObject* o = from; o; o = o->parent())
    if (o->activeInHierarchy() && Handles<I>(*o)) return o;
  return nullptr;
}

// Calls the enabled components of the target that implement I, not just the first one; an empty or
// inactive target is skipped.
template <class I, class F>
void Send(const Ref<SceneObject>& target, F call) {
  SceneObject* o = target.get();
  if (!o || !o->activeInHierarchy()) return;
  // Destroyed components stay in memory until the end of the frame, so the snapshot is safe.
  for (Component* c : o->Components()) {
    if (!target) return;  // a handler destroyed the object
    // Tested just before each call, since an earlier handler may have disabled or destroyed this
    // component.
    if (!c->IsDestroyed() && c->enabled())
      if (auto* h = dynamic_cast<I*>(c)) call(*h);
  }
}

// `frame` is the object's own; frames are passed down so each rect is computed once.
Graphic* HitIn(const SceneObject& o, const RectTransform::Frame& frame, Vector2 canvasPoint) {
  if (o.IsDestroyed() || !o.activeSelf()) return nullptr;
  // A group that does not block raycasts drops its whole subtree, so pointers reach what lies
  // behind it.
  for (CanvasGroup* g : o.GetComponents<CanvasGroup>())
    if (g->enabled() && !g->blocksRaycasts) return nullptr;
  Rect rect = frame.World();
  Mask* mask = o.GetComponent<Mask>();
  if (mask && mask->enabled() && !rect.Contains(canvasPoint)) return nullptr;
  // Children come before the object's own graphics and the last sibling first, the reverse of draw
  // order. A child without a RectTransform passes its parent's frame on to its own children.
  auto children = o.Children();
  for (auto it = children.rbegin(); it != children.rend(); ++it) {
    auto* rt = (*it)->GetComponent<RectTransform>();
    if (Graphic* g = HitIn(**it, rt ? rt->FrameIn(frame) : frame, canvasPoint)) return g;
  }
  // Tested only after the children, because without a mask a child may reach outside this rect and
  // still be hit.
  if (!rect.Contains(canvasPoint)) return nullptr;
  auto graphics = o.GetComponents<Graphic>();
  for (auto it = graphics.rbegin(); it != graphics.rend(); ++it)
    if ((*it)->enabled() && (*it)->raycastTarget) return *it;
  return nullptr;
}

// UI first; the world only where no UI is under the pointer.
SceneObject* RaycastAll(Vector2 reference) {
  if (Graphic* g = EventSystem::RaycastUI(reference)) return &g->sceneObject();
  if (Camera* cam = Camera::main())
    if (Collider2D* c = Physics2D::OverlapPoint(cam->ReferenceToWorld(reference))) return &c->sceneObject();
  return nullptr;
}

bool IsInside(const SceneObject* o, const SceneObject* ancestor) {
  for (; o; o = o->parent())
    if (o == ancestor) return true;
  return false;
}

void PointerRelease(const PointerEvent& e, bool cancelled);

void PointerDown(const PointerEvent& e) {
  // A press without the release of the one before (a lost event) ends that one first.
  if (auto it = S().tracks.find(e.pointerId); it != S().tracks.end() && it->second.pressed) PointerRelease(e, true);
  Track& t = S().tracks[e.pointerId];
  t = Track{};
  t.pressed = true;
  t.data.pointerId = e.pointerId;
  t.data.position = t.data.pressPosition = e.reference;
  SceneObject* hit = RaycastAll(e.reference);
  t.data.pressedObject = hit;
  // Done before the press is sent, so a selection made by a press handler is not undone here.
  if (TextInput* sel = S().selected.get(); sel && !IsInside(hit, &sel->sceneObject())) EventSystem::Select(nullptr);
  SceneObject* press = FindHandler<IPointerDownHandler>(hit);
  t.clickHandler = FindHandler<IPointerClickHandler>(hit);
  t.dragHandler = FindHandler<IDragHandler>(hit);
  // With no press handler the click handler stands in, so that it still gets OnPointerUp if it
  // implements IPointerUpHandler.
  t.pressHandler = press ? press : t.clickHandler.get();
  t.data.pointerPress = t.pressHandler;
  Send<IPointerDownHandler>(t.pressHandler, [&](IPointerDownHandler& h) { h.OnPointerDown(t.data); });
}

bool DragUsesThreshold(const Ref<SceneObject>& target) {
  bool uses = true;
  Send<IDragHandler>(target, [&](IDragHandler& h) { uses = uses && h.UsesDragThreshold(); });
  return uses;
}

void PointerMove(const PointerEvent& e) {
  auto it = S().tracks.find(e.pointerId);
  if (it == S().tracks.end() || !it->second.pressed) return;
  Track& t = it->second;
  // Delta is the step since the last event, so it is taken before position is overwritten; the
  // threshold is measured from the press. With the default of 20, a press at x 100 moved to 115
  // and then 125 gives deltas 15 and 10 and passes the threshold at the second move (25).
  t.data.delta = e.reference - t.data.position;
  t.data.position = e.reference;
  if ((e.reference - t.data.pressPosition).Length() > EventSystem::dragThreshold) t.beyondThreshold = true;
  if (!t.data.dragging && t.dragHandler && (t.beyondThreshold || !DragUsesThreshold(t.dragHandler))) {
    t.data.dragging = true;
    Send<IDragHandler>(t.dragHandler, [&](IDragHandler& h) { h.OnBeginDrag(t.data); });
  }
  if (t.data.dragging) Send<IDragHandler>(t.dragHandler, [&](IDragHandler& h) { h.OnDrag(t.data); });
}

void PointerRelease(const PointerEvent& e, bool cancelled) {
  auto it = S().tracks.find(e.pointerId);
  if (it == S().tracks.end() || !it->second.pressed) return;
  // Taken out of the map before any handler runs, so a handler that resets the state or causes
  // another press cannot touch the track in use here.
  Track t = std::move(it->second);
  S().tracks.erase(it);
  t.data.delta = e.reference - t.data.position;
  t.data.position = e.reference;
  if ((e.reference - t.data.pressPosition).Length() > EventSystem::dragThreshold) t.beyondThreshold = true;
  Send<IPointerUpHandler>(t.pressHandler, [&](IPointerUpHandler& h) { h.OnPointerUp(t.data); });
  // The order is up, click, end of drag. A cancelled press skips only the click. A drag started
  // without the threshold and kept short can end in both a click and OnEndDrag.
  if (!cancelled && !t.beyondThreshold && t.clickHandler) {
    SceneObject* releasedOn = FindHandler<IPointerClickHandler>(RaycastAll(e.reference));
    if (releasedOn == t.clickHandler.get())
      Send<IPointerClickHandler>(t.clickHandler, [&](IPointerClickHandler& h) { h.OnPointerClick(t.data); });
  }
  if (t.data.dragging) {
    Send<IDragHandler>(t.dragHandler, [&](IDragHandler& h) { h.OnEndDrag(t.data); });
    t.data.dragging = false;
  }
}

void Wheel(const InputEvent& e) {
  PointerEventData data;
  data.pointerId = e.pointer.pointerId;
  data.position = e.pointer.reference;
  data.scrollDelta = e.wheel;
  Ref<SceneObject> target = FindHandler<IScrollHandler>(RaycastAll(e.pointer.reference));
  Send<IScrollHandler>(target, [&](IScrollHandler& h) { h.OnScroll(data); });
}

}  // namespace

int EventSystem::InstallFrameHook(Engine& engine) {
  Reset();
  Input::Reset();
  return engine.AddHook(FramePhase::Input, [] {
    Input::BeginFrame();
    Process();
  });
}

void EventSystem::Process() {
  for (const InputEvent& e : Input::FrameEvents()) {
    switch (e.kind) {
      case InputEvent::Kind::Pointer:
        switch (e.pointer.phase) {
          case PointerPhase::Down:
            PointerDown(e.pointer);
            break;
          case PointerPhase::Move:
            PointerMove(e.pointer);
            break;
          case PointerPhase::Up:
            PointerRelease(e.pointer, false);
            break;
          case PointerPhase::Cancel:
            PointerRelease(e.pointer, true);
            break;
        }
        break;
      case InputEvent::Kind::Wheel:
        Wheel(e);
        break;
      case InputEvent::Kind::Text:
        // Selected is asked again for each event, so a selection changed by an earlier event of
        // the same frame already counts.
        if (TextInput* sel = Selected()) sel->Insert(e.text);
        break;
      case InputEvent::Kind::Key:
        if (TextInput* sel = Selected()) sel->HandleKey(e.key);
        break;
      case InputEvent::Kind::Drop:
        break;  // whoever takes files reads Input::DroppedFiles
    }
  }
}

Graphic* EventSystem::RaycastUI(Vector2 reference) {
  Vector2 p = Canvas::ReferenceToCanvas(reference);
  auto canvases = Canvas::InDrawOrder();
  for (auto it = canvases.rbegin(); it != canvases.rend(); ++it)
    if (Graphic* g = HitIn((*it)->sceneObject(), RectTransform::FrameOf((*it)->sceneObject()), p)) return g;
  return nullptr;
}

bool EventSystem::IsPointerOverUI(int pointerId) {
  return Input::HasPointer(pointerId) && RaycastUI(Input::PointerPosition(pointerId)) != nullptr;
}

// An inactive or disabled input gets no text but stays stored, and receives it again once active,
// unless the selection changed meanwhile.
TextInput* EventSystem::Selected() {
  TextInput* t = S().selected.get();
  return t && t->isActiveAndEnabled() ? t : nullptr;
}

void EventSystem::Select(TextInput* input) {
  TextInput* previous = S().selected.get();
  if (previous == input) return;
  // Stored before EndEdit runs, so code called from there already sees the new selection.
  S().selected = input;
  if (previous) previous->EndEdit();
  if (SDL_WasInit(SDL_INIT_VIDEO)) {
    if (input)
      SDL_StartTextInput();
    else
      SDL_StopTextInput();
  }
}

// Open presses and the selection are dropped without calling their handlers; dragThreshold keeps
// its value.
void EventSystem::Reset() { S() = State{}; }

}  // namespace engine
