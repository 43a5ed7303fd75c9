// The device's network interfaces as the platform reports them, for Reachability to classify:
// the system's list on the desktop; in a browser, which shows no interfaces, one that is up
// while the browser says it is online; and the address an internet check can read. Used by
// Reachability only.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/net/Reachability.h"

namespace engine {

std::vector<Reachability::Interface> SystemInterfaces();
/// See Reachability::ProbeAddress.
std::string PlatformProbeAddress(std::string_view preferred);

}  // namespace engine
