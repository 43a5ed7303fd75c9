// A part that takes a colour sent as a notification (hair). Implemented by Hair.
// Rule: the colour arrives as an engine::Color in the notification's data.
#pragma once

#include "framework/Notification.h"

class IColorCustomizer {
 public:
  virtual ~IColorCustomizer() = default;
  virtual void OnColorChanged(const Kova::Utilities::Notification& notification) = 0;
};
