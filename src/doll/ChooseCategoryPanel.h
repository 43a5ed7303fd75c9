// The category tabs: rebuilt on every change of screen from the category catalogue (dress
// categories in dress-up and show, item categories at home), leaving out hidden ones, then
// opening the first category of the screen (the body, or the saved dolls; the long skirts
// while the tutorial's first pick is ahead) by a simulated click. Reused by the doll editor and the show dress-up. Tabs are named "BtnCategory<Type>"
// so scripts can find them. Rule: tabs are made anew on each rebuild, never reused.
#pragma once

#include <functional>

#include "data/CategoryDb.h"
#include "data/GameState.h"
#include "data/IGameStageChangeHandler.h"
#include "data/UserSaveData.h"
#include "doll/BtnCategoryItem.h"
#include "framework/NotificationHandlers.h"
#include "platform/core/Component.h"

class ChooseCategoryPanel : public engine::Component,
                            public IGameStageChangeHandler,
                            public Kova::Utilities::HandlerHost {
 public:
  UserSaveData* _userSaveData = nullptr;
  GameState* _gameState = nullptr;
  const CategoryDb* categoryDb = nullptr;
  engine::Ref<engine::SceneObject> viewContent;
  /// Makes one tab under the given parent.
  std::function<BtnCategoryItem*(engine::SceneObject* parent)> btnCategoryTemplate;

  void OnEnable() override;
  void OnScreenChange(const Kova::Utilities::Notification&) override;
  bool CallHandler(std::string_view handler, const Kova::Utilities::Notification& n) override {
    return CallStageHandler(handler, n);
  }

 private:
  BtnCategoryItem* MakeTab();
  void FillHome();
  void FillDress();
};
