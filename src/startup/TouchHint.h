// One tutorial hint (its caption and, while it is the current one, the pointing hand) kept
// with the control it points at: seen only while that control is on screen, faded as the
// control fades, and, for a hint placed beside its control, moved where the control moves.
// Built with the hints by the game screens; TouchManager shows and hides the hint objects.
// Rule: the hint object carries a CanvasGroup; this component owns its alpha.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Vector.h"

class TouchHint : public engine::Component {
 public:
  /// The control the hint points at.
  engine::Ref<engine::SceneObject> control;
  /// The hint is a sibling of its control (a scrolling strip clips its children) in a layer
  /// filling the control's parent: it follows the control's position and fade.
  bool beside = false;
  /// Where the hint sits from the control's centre.
  engine::Vector2 shift{};

  void LateUpdate() override;
};
