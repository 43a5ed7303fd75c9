// What a component implements to redraw when the screen or the selected category changes:
// handlers for "OnScreenChange" and "OnCategoryChange" (posted by GameState). Implemented by
// the category and style panels, the stage and the home room controller.
// Rule: registering for the two names (AddObserver) is what makes them arrive; merge
// Handlers() into the component's own handler table so the center finds them by name.
#pragma once

#include "framework/Notification.h"
#include "framework/NotificationHandlers.h"

class IGameStageChangeHandler {
 public:
  virtual ~IGameStageChangeHandler() = default;
  virtual void OnScreenChange(const Kova::Utilities::Notification&) {}
  virtual void OnCategoryChange(const Kova::Utilities::Notification&) {}

  /// The two handlers by event name; they dispatch virtually to the implementer.
  static const Kova::Utilities::HandlerTable<IGameStageChangeHandler>& Handlers() {
    static const Kova::Utilities::HandlerTable<IGameStageChangeHandler> table{
        {"OnScreenChange", &IGameStageChangeHandler::OnScreenChange},
        {"OnCategoryChange", &IGameStageChangeHandler::OnCategoryChange}};
    return table;
  }
};
