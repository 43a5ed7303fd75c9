// The item grid: rebuilt on every category change with the items of the current category
// (hidden ones left out; in the show, the theme's recommended items first). Keeps which button
// shows as worn. Reused by the doll editor and the show dress-up; the home screen's saved
// dolls are listed by the home gallery, not here. Buttons are named "BtnItem<Code>".
// Rule: buttons are made anew on each rebuild; the worn look follows the edited doll.
#pragma once

#include <functional>

#include "data/DressDb.h"
#include "data/GameState.h"
#include "data/IGameStageChangeHandler.h"
#include "data/ItemDb.h"
#include "data/Theme.h"
#include "data/UserSaveData.h"
#include "doll/BtnStyleItem.h"
#include "framework/NotificationHandlers.h"
#include "platform/core/Component.h"

class ChooseStylePanel : public engine::Component,
                         public IGameStageChangeHandler,
                         public Kova::Utilities::HandlerHost {
 public:
  using Template = std::function<BtnStyleItem*(engine::SceneObject* parent)>;

  GameState* _gameState = nullptr;
  const ItemDb* itemDb = nullptr;
  const DressDb* dressDb = nullptr;
  UserSaveData* userSaveData = nullptr;
  Template btnBodyTemplate;
  Template btnStyleTemplate;
  engine::Ref<engine::SceneObject> viewContent;
  /// Places a home decoration item (the home room's AddItem).
  std::function<void(const ItemData&)> HomeItemController;
  /// The theme drawn for the show; null outside it.
  std::function<const Theme*()> themeSelected;
  engine::Ref<BtnStyleItem> selectedItem;

  void OnEnable() override;
  void OnCategoryChange(const Kova::Utilities::Notification&) override;
  bool CallHandler(std::string_view handler, const Kova::Utilities::Notification& n) override {
    return CallStageHandler(handler, n);
  }
  void UpdateSelectedItem(BtnStyleItem* item);
  const Theme* SelectedTheme() const { return themeSelected ? themeSelected() : nullptr; }

 private:
  void FillHome();
  void FillDress();
  BtnStyleItem* Make(const Template& make);
};
