// The device's network interfaces as the platform reports them, for Reachability to classify:
// the system's list on the desktop; in a browser, which shows no interfaces, one that is up
// while the browser says it is online. Used by Reachability only.
#pragma once

#include <vector>

#include "platform/net/Reachability.h"

namespace engine {

std::vector<Reachability::Interface> SystemInterfaces();

}  // namespace engine
