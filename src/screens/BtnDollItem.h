// A saved doll's card in the home screen's gallery: a tap places a copy of the doll in the
// room; its edit and delete buttons open the doll in the editor or ask whether to remove it.
// Made and moved along the row by the gallery list (HomeDollList), which sets its doll.
// Rule: `_index` is the doll's position in the saved list and its label says so
// ("Character {n}"); a card set to another doll ignores the picture of the one before.
#pragma once

#include "data/DollData.h"
#include "data/GameState.h"
#include "data/UserSaveData.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "screens/DollPreviews.h"

class HomeItemController;

class BtnDollItem : public engine::Component {
 public:
  UserSaveData* _userSaveData = nullptr;
  GameState* _gameState = nullptr;
  engine::Ref<engine::Image> background;
  /// Shown once the card is set up.
  engine::Ref<engine::Image> icon;
  engine::Ref<engine::Text> label;
  /// The card's picture of the doll, taken by the gallery's previews; hidden until it comes,
  /// while `dollPlaceholder` shows.
  engine::Ref<engine::Image> doll;
  engine::Ref<engine::SceneObject> dollPlaceholder;
  engine::Ref<DollPreviews> previews;
  DollData _data;
  int _index = 0;
  engine::Ref<HomeItemController> _homeItemController;

  static std::string LabelOf(int index);

  void SetData(const DollData& data, int index, HomeItemController* homeItemController);
  void OnClick();
  void OnClickEdit();
  void OnClickDelete();
  void ShowPicture(const engine::Sprite& picture);
};
