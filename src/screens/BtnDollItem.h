// A saved doll's card in the home screen's gallery: a tap places a copy of the doll in the
// room; its edit and delete buttons open the doll in the editor or ask whether to remove it. Made by the
// gallery list (HomeDollList) for each saved doll, newest first.
// Rule: `_index` is the doll's position in the saved list; when a doll before it is deleted
// the card moves down one and its label follows ("Character {n}").
#pragma once

#include "data/DollData.h"
#include "data/GameState.h"
#include "data/UserSaveData.h"
#include "framework/NotificationHandlers.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "screens/DollPreviews.h"

class HomeItemController;

class BtnDollItem : public engine::Component, public Kova::Utilities::HandlerHost {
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
  void OnDollDelete(const Kova::Utilities::Notification& notification);
  void ShowPicture(const engine::Sprite& picture);

  void OnEnable() override;
  bool CallHandler(std::string_view handler, const Kova::Utilities::Notification& notification) override;
};
