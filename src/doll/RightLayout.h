// The dress-up panels' frame: the category tabs, the item grid and the colour palette, and
// the doll's place beside them. On each category change it shows the palette exactly when
// the category can be recoloured, slides the doll beside it or to the middle, and scrolls the
// grid to the top. One instance, reachable through `instance` once created.
// Rule: the current category is the dress category outside the home screen.
#pragma once

#include "data/GameState.h"
#include "data/IGameStageChangeHandler.h"
#include "doll/LoopTransformDoll.h"
#include "doll/SwipeControl.h"
#include "framework/NotificationHandlers.h"
#include "platform/core/Component.h"

class RightLayout : public engine::Component,
                    public IGameStageChangeHandler,
                    public Kova::Utilities::HandlerHost {
 public:
  static inline engine::Ref<RightLayout> instance;

  GameState* gameState = nullptr;
  engine::Ref<engine::SceneObject> colorPanel;
  engine::Ref<engine::SceneObject> categoryPanel;
  engine::Ref<engine::SceneObject> stylePanel;
  engine::Ref<LoopTransformDoll> dollTransform;

  void Awake() override { instance = engine::Ref<RightLayout>(this); }
  void OnEnable() override;
  void OnScreenChange(const Kova::Utilities::Notification&) override;
  void OnCategoryChange(const Kova::Utilities::Notification&) override { ToggleColorPanel(); }
  void ToggleColorPanel();
  bool CallHandler(std::string_view handler, const Kova::Utilities::Notification& n) override {
    return CallStageHandler(handler, n);
  }

  SwipeControl* CategorySwipe() const;
  SwipeControl* StyleSwipe() const;

 private:
  bool CanChangeColor() const;
};
