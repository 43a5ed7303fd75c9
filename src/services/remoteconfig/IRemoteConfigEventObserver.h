// The outcomes of remote configuration, as an observer interface (start-up's loaders and the
// loading screen implement it). Derive, override what is needed, register for the names on
// the default center.
#pragma once

#include <string_view>

#include "framework/Notification.h"

namespace Kova::Firebase::RemoteConfig {

class IRemoteConfigEventObserver {
 public:
  struct Events {
    static constexpr std::string_view OnRemoteConfigUnavailable = "OnRemoteConfigUnavailable";
    static constexpr std::string_view OnRemoteConfigStartToFetching = "OnRemoteConfigStartToFetching";
    static constexpr std::string_view OnRemoteConfigUpdated = "OnRemoteConfigUpdated";
  };

  virtual ~IRemoteConfigEventObserver() = default;
  virtual void OnRemoteConfigUnavailable(const Utilities::Notification&) {}
  virtual void OnRemoteConfigStartToFetching(const Utilities::Notification&) {}
  virtual void OnRemoteConfigUpdated(const Utilities::Notification&) {}
};

}  // namespace Kova::Firebase::RemoteConfig
