// What a component implements to redraw when the screen or the selected category changes:
// handlers for "OnScreenChange" and "OnCategoryChange" (posted by GameState). Implemented by
// the category and style panels, the stage and the home room controller.
// Rule: registering for the two names (AddObserver) is what makes them arrive; the
// component's CallHandler tries CallStageHandler first, then its own table.
#pragma once

#include <string_view>

#include "data/GameState.h"
#include "framework/Notification.h"

class IGameStageChangeHandler {
 public:
  virtual ~IGameStageChangeHandler() = default;
  virtual void OnScreenChange(const Kova::Utilities::Notification&) {}
  virtual void OnCategoryChange(const Kova::Utilities::Notification&) {}

  /// Runs the handler named `handler` when it is one of the two; returns whether it was.
  /// (Called directly rather than through a table of member pointers: a pointer to a member
  /// of this interface, converted to one of the implementing component, fails the
  /// sanitizer's type check because the interface is not the component's first base.)
  bool CallStageHandler(std::string_view handler, const Kova::Utilities::Notification& notification) {
    if (handler == GameState::OnScreenChangeEvent) {
      OnScreenChange(notification);
      return true;
    }
    if (handler == GameState::OnCategoryChangeEvent) {
      OnCategoryChange(notification);
      return true;
    }
    return false;
  }
};
