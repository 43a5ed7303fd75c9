// A show from the photo feed, again: its picture and hearts with the player's avatar and
// name, and a button that starts a new show on the same theme without the draw. Opened by a
// feed tile through the screen manager's scene wiring.
// Rule: a result whose theme is no longer in the catalogue only closes the popup.
#pragma once

#include <functional>
#include <string>

#include "data/ThemeData.h"
#include "data/UserSaveData.h"
#include "platform/core/Component.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class PopupPlayAgain : public engine::Component {
 public:
  UserSaveData* userData = nullptr;
  const ThemeData* themeData = nullptr;
  engine::Ref<engine::Image> avatarUser;
  engine::Ref<engine::Text> nameUser;
  /// How many characters of the owner's name its line holds.
  std::size_t nameCharacters = 11;
  engine::Ref<engine::Text> heartCurrent;
  /// The show result displayed; empty when the tile's doll has no result.
  DollShowItemData dollShow;
  engine::Ref<engine::Image> itemImg;
  /// Starts the show dress-up on that theme (the theme screen's owner).
  std::function<void(const Theme&)> onPlayAgain;

  void InitPopupPlayAgain(const std::string& id, const engine::Sprite& sprite);
  void PlayAgain();
  void ClosePopupPlayAgain() { sceneObject().SetActive(false); }
};
