// The base of the show's result popups (the vote, play again): the player's avatar, the show
// picture, the player's total hearts and this show's hearts. Used by PopupVoting.
// Rule: the popup only shows; the result is stored by whoever owns the show.
#pragma once

#include "data/UserSaveData.h"
#include "platform/core/Component.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class PopupShow : public engine::Component {
 public:
  UserSaveData* userData = nullptr;
  engine::Ref<engine::Image> avatar;
  engine::Ref<engine::Image> imageShow;
  /// Not filled by the code.
  engine::Ref<engine::Text> nameUser;
  engine::Ref<engine::Text> allHeartUser;
  engine::Ref<engine::Text> textHeart;

  virtual void ClosePopup() { sceneObject().SetActive(false); }
};
