// The music on/off button: its image shows soundOnImage or soundOffImage after the sound
// manager's mute choice, and a click flips that choice. Placed by the screen templates,
// which bind ToggleSound to the button's onClick.
// Rule: does nothing while there is no sound manager (scenes run on their own).
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Button.h"

class BtnSound : public engine::Component {
 public:
  engine::Sprite soundOnImage;
  engine::Sprite soundOffImage;
  /// The button whose image (its target graphic, else the Image on its object) shows the state.
  engine::Ref<engine::Button> button;

  /// Shows soundOffImage while the music is muted, else soundOnImage.
  void SetSprite();
  /// The click handler: switches the music to the opposite of the current choice.
  void ToggleSound();

  void Start() override { SetSprite(); }
};
