// The events of the service dependency check, as an observer interface: a component that
// wants them derives from it, overrides the handlers it needs and registers for their names
// on the default center (the registration, not the interface, decides what it receives).
#pragma once

#include <string_view>

#include "framework/Notification.h"

namespace Kova::Firebase {

class IFirebaseObserver {
 public:
  struct Events {
    static constexpr std::string_view OnFirebaseAvailable = "OnFirebaseAvailable";
    static constexpr std::string_view OnFirebaseUnavailable = "OnFirebaseUnavailable";
  };

  virtual ~IFirebaseObserver() = default;
  virtual void OnFirebaseAvailable(const Utilities::Notification&) {}
  /// The notification's data is the engine::sdk::DependencyStatus that failed the check.
  virtual void OnFirebaseUnavailable(const Utilities::Notification&) {}
};

}  // namespace Kova::Firebase
