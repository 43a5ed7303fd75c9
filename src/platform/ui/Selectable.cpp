/*
 * Tracks the press and the interactable state and shows them on the target graphic. Pointer and
 * disable events set the pressed flag and the scale, then ApplyState picks the tint or sprite;
 * LateUpdate repeats that pick. Start has to run before sprite swapping works, since it records
 * the normal sprite.
 */
#include "platform/ui/Selectable.h"

#include "platform/core/SceneObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"

namespace engine {

bool Selectable::IsInteractable() const { return interactable && CanvasGroup::InteractableAt(sceneObject()); }

Graphic* Selectable::Target() const {
  if (Graphic* g = targetGraphic.get()) return g;
  return sceneObject().GetComponent<Graphic>();
}

void Selectable::Start() {
  if (auto* img = dynamic_cast<Image*>(Target())) {
    // Taken before ApplyState can replace it; this copy is what a release puts back.
    normalSprite_ = img->sprite;
    haveNormalSprite_ = true;
  }
  ApplyState();
}

void Selectable::OnPointerDown(PointerEventData&) {
  if (!IsInteractable()) return;
  pressed_ = true;
  SinkUnderFinger(true);
  ApplyState();
}

// Unlike a press, a release skips the interactable check, so a widget disabled mid-press still
// springs back.
void Selectable::OnPointerUp(PointerEventData&) {
  pressed_ = false;
  SinkUnderFinger(false);
  ApplyState();
}

void Selectable::OnDisable() {
  pressed_ = false;
  SinkUnderFinger(false);
  ApplyState();
}

void Selectable::SinkUnderFinger(bool down) {
  Transform& t = sceneObject().transform();
  // A held restScale_ blocks a second shrink: at 0.94, two presses without a release would
  // otherwise leave 0.8836.
  if (down && pressedScale != 1 && !restScale_) {
    restScale_ = t.localScale;
    t.localScale = *restScale_ * pressedScale;
  } else if (!down && restScale_) {
    t.localScale = *restScale_;
    restScale_.reset();
  }
}

// Interactability may change from anywhere (code, canvas groups); the look follows once a frame.
void Selectable::LateUpdate() { ApplyState(); }

void Selectable::ApplyState() {
  Graphic* g = Target();
  if (!g) return;
  bool disabled = !IsInteractable();
  if (transition == Transition::ColorTint) {
    g->stateTint = disabled ? colors.disabled : pressed_ ? colors.pressed : colors.normal;
  } else if (transition == Transition::SpriteSwap && haveNormalSprite_) {
    if (auto* img = dynamic_cast<Image*>(g)) {
      // Disabled outranks pressed; a state without a valid sprite falls through to the next
      // choice.
      const Sprite& want = disabled && disabledSprite.valid() ? disabledSprite
                           : pressed_ && pressedSprite.valid() ? pressedSprite
                                                               : normalSprite_;
      img->sprite = want;
    }
  }
}

}  // namespace engine
