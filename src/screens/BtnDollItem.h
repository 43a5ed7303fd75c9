// A saved doll's card in the home screen's gallery: a tap places a copy of the doll in the
// room; its edit and delete buttons open the doll in the editor or remove it. Made by the
// gallery list (HomeDollList) for each saved doll, newest first.
// Rule: `_index` is the doll's position in the saved list; when a doll before it is deleted
// the card moves down one and its label follows ("Character {n}").
#pragma once

#include <functional>

#include "data/DollData.h"
#include "data/GameState.h"
#include "data/UserSaveData.h"
#include "framework/NotificationHandlers.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class HomeItemController;

class BtnDollItem : public engine::Component, public Kova::Utilities::HandlerHost {
 public:
  UserSaveData* _userSaveData = nullptr;
  GameState* _gameState = nullptr;
  engine::Ref<engine::Image> background;
  /// Shown once the card is set up.
  engine::Ref<engine::Image> icon;
  engine::Ref<engine::Text> label;
  /// Shows a doll on the card's small preview (set in the template).
  std::function<void(const DollData&)> doll;
  DollData _data;
  int _index = 0;
  engine::Ref<HomeItemController> _homeItemController;

  static std::string LabelOf(int index);

  void SetData(const DollData& data, int index, HomeItemController* homeItemController);
  void OnClick();
  void OnClickEdit();
  void OnClickDelete();
  void OnDollDelete(const Kova::Utilities::Notification& notification);

  void OnEnable() override;
  bool CallHandler(std::string_view handler, const Kova::Utilities::Notification& notification) override;
};
