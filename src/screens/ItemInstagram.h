// One post of the photo feed: the owner's avatar and name, the show's picture cut square (or
// a drawn placeholder card when the picture file is gone), its theme, hearts and a comment;
// a tap opens the play-again popup for that show. Made and filled by UIInstagram.
// Rule: the tile knows its show by the doll's uid only.
#pragma once

#include <functional>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class ItemInstagram : public engine::Component {
 public:
  std::string idItem;
  engine::Ref<engine::Image> dollShow;
  /// The card drawn in place of a missing picture.
  engine::Ref<engine::SceneObject> placeholder;
  engine::Ref<engine::Image> avatar;
  engine::Ref<engine::Text> nameUser;
  engine::Ref<engine::Text> theme;
  engine::Ref<engine::Text> heartCount;
  engine::Ref<engine::Text> comment;
  /// The screen manager's play-again popup, with the show's uid and picture.
  std::function<void(const std::string&, const engine::Sprite&)> onSelect;

  /// An invalid sprite shows the placeholder card; a tall picture is shown by its square.
  void InitItemInstagram(const std::string& idDollShow, const engine::Sprite& sprite);
  void SelectItemInstagram();
};
