// One post of the photo feed: the show's picture, or a drawn placeholder card when the
// picture file is gone; a tap opens the play-again popup for that show. Made by UIInstagram.
// Rule: the tile knows its show by the doll's uid only.
#pragma once

#include <functional>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"

class ItemInstagram : public engine::Component {
 public:
  std::string idItem;
  engine::Ref<engine::Image> dollShow;
  /// The card drawn in place of a missing picture.
  engine::Ref<engine::SceneObject> placeholder;
  /// The screen manager's play-again popup, with the show's uid and picture.
  std::function<void(const std::string&, const engine::Sprite&)> onSelect;

  /// An invalid sprite shows the placeholder card.
  void InitItemInstagram(const std::string& idDollShow, const engine::Sprite& sprite);
  void SelectItemInstagram();
};
