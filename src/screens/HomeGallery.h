// The room's gallery card under its tabs: the saved dolls' row while the dolls tab is open,
// the decorations of the open item category otherwise (their grid back at its top on each
// change). Used by the home screen; the tabs and the grid are the dress-up panels' own.
// Rule: it only shows and hides the two views; what they hold is built by their panels.
#pragma once

#include "data/GameState.h"
#include "data/IGameStageChangeHandler.h"
#include "framework/NotificationHandlers.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/ScrollRect.h"

class HomeGallery : public engine::Component, public IGameStageChangeHandler, public Kova::Utilities::HandlerHost {
 public:
  GameState* gameState = nullptr;
  engine::Ref<engine::SceneObject> dollList;
  engine::Ref<engine::SceneObject> decorations;
  engine::Ref<engine::ScrollRect> decorationsScroll;

  void OnEnable() override;
  void OnCategoryChange(const Kova::Utilities::Notification& notification) override;
  bool CallHandler(std::string_view handler, const Kova::Utilities::Notification& notification) override {
    return CallStageHandler(handler, notification);
  }

  /// Whether the open tab is the saved dolls' (also before any tab was opened).
  bool DollsOpen() const;

 private:
  void ShowOpenTab();
};
