// The hide-interface button: hides the dress-up interface (its animation played backwards)
// and moves the doll to the middle of the stage, or brings both back.
// Leaving the screen with the interface hidden puts it back at once, so the next visit opens
// with it shown. Rule: the doll returns to the place it had before the interface was hidden.
#pragma once

#include "doll/LoopTransformDoll.h"
#include "platform/anim/FeedbackPlayer.h"
#include "platform/core/Component.h"

class BtnLoop : public engine::Component {
 public:
  bool hideUi = false;
  engine::Ref<engine::FeedbackPlayer> feedbacks;
  engine::Ref<LoopTransformDoll> transformDoll;

  void Start() override { hideUi = false; }
  void OnDisable() override {
    if (!hideUi) return;
    if (engine::FeedbackPlayer* player = feedbacks.get()) player->Restore();
    hideUi = false;
  }
  void OnClick() {
    // The interface animation is its entrance; backwards it hides, forwards it shows again.
    if (engine::FeedbackPlayer* player = feedbacks.get()) {
      if (hideUi) player->Play();
      else player->PlayInReverse();
    }
    LoopTransformDoll* doll = transformDoll.get();
    if (hideUi) {
      if (doll) doll->Back();
      hideUi = false;
    } else {
      if (doll) doll->Move(2);
      hideUi = true;
    }
  }
};
