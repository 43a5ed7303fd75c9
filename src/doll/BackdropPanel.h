// The dress-up screen's backdrop strip: the backgrounds the player may use (free ones, the ones
// she unlocked, and the one she has), one card each; a tap makes it the chosen background,
// behind the doll and in the room. Refilled each time its tab opens; the card of the chosen
// background is highlighted. Rule: it changes the background only through the save data.
#pragma once

#include <functional>

#include "data/ItemDb.h"
#include "data/UserSaveData.h"
#include "platform/core/Component.h"
#include "platform/ui/Image.h"

class BackdropCard : public engine::Component {
 public:
  UserSaveData* userSaveData = nullptr;
  ItemDataRef item;
  engine::Ref<engine::Image> background;
  engine::Ref<engine::Image> icon;
  engine::Color selectColor, deselectColor;

  void SetData(ItemDataRef data);
  void OnClick();
  bool InUse() const;
  void LateUpdate() override;
};

class BackdropPanel : public engine::Component {
 public:
  const ItemDb* itemDb = nullptr;
  UserSaveData* userSaveData = nullptr;
  engine::Ref<engine::SceneObject> viewContent;
  /// Makes one card under the given parent.
  std::function<BackdropCard*(engine::SceneObject* parent)> cardTemplate;

  void Refill();
};
