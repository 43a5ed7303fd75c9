// Base of the interactive widgets (Button, Slider, Scrollbar, TextInput): interactable flag
// and the visual states normal / pressed / disabled, shown on a target graphic by colour tint
// or by sprite swap. Rule: the state follows the EventSystem's press and release; a widget
// made non-interactable ignores pointers and shows the disabled look.
#pragma once

#include <optional>

#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Vector.h"
#include "platform/render/Sprite.h"
#include "platform/ui/PointerEvents.h"

namespace engine {

class Graphic;

class Selectable : public Component, public IPointerDownHandler, public IPointerUpHandler {
 public:
  enum class Transition { None, ColorTint, SpriteSwap };
  struct Colors {
    Color normal = Color::White();
    Color pressed{0.78f, 0.78f, 0.78f, 1};
    Color disabled{0.78f, 0.78f, 0.78f, 0.5f};
  };

  bool interactable = true;
  Transition transition = Transition::ColorTint;
  Colors colors;
  /// Sprites for SpriteSwap; the target's own sprite is the normal one.
  Sprite pressedSprite, disabledSprite;
  /// The graphic that shows the state; the Graphic on this object when not set.
  Ref<Graphic> targetGraphic;
  /// The object's scale while pressed, as a share of its resting scale (0.94 gives a button
  /// that sinks under the finger); 1 leaves the scale alone.
  float pressedScale = 1;

  bool IsPressed() const { return pressed_; }
  /// Interactable, and no canvas group above forbids interaction.
  bool IsInteractable() const;

  void OnPointerDown(PointerEventData& e) override;
  void OnPointerUp(PointerEventData& e) override;
  void Start() override;
  void LateUpdate() override;
  void OnDisable() override;

 protected:
  Graphic* Target() const;
  void ApplyState();

 private:
  void SinkUnderFinger(bool down);

  bool pressed_ = false;
  // The scale the press shrank from, put back on release; set only while sunk.
  std::optional<Vector3> restScale_;
  Sprite normalSprite_;
  bool haveNormalSprite_ = false;
};

}  // namespace engine
