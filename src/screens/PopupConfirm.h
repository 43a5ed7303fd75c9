// A yes / no question (save the doll, reset the room, reset the doll, leave the editor,
// submit the show). What the buttons do is bound by each popup's template; the screen
// manager adds the reset-home action itself. Every button also closes the popup.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"

class PopupConfirm : public engine::Component {
 public:
  engine::Ref<engine::Button> BtnYes;
  engine::Ref<engine::Button> BtnNo;
  engine::Ref<engine::Button> BtnClose;

  void Show() { sceneObject().SetActive(true); }
  void Hide() { sceneObject().SetActive(false); }
};
