// One posted event: who sent it, its name and an optional payload. Made once per post
// and handed by reference to every handler; it lives until the last handler returns.
#pragma once

#include <any>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace Kova::Utilities {

struct Notification {
  engine::Ref<engine::Component> sender;
  std::string name;
  std::any data;

  /// The payload as T, or nullptr when it is empty or of another type.
  template <class T>
  const T* Data() const {
    return std::any_cast<T>(&data);
  }
};

}  // namespace Kova::Utilities
