/*
 * Reduces the interface list to one verdict, unless a process-wide atomic flag forces offline;
 * that flag is read first, so the system is not queried while it is set. The probe address comes
 * straight from the platform's function and does not depend on the flag.
 */
#include "platform/net/Reachability.h"

#include <atomic>
#include <string_view>

#include "platform/net/NetworkInterfaces.h"

namespace engine {

namespace {

std::atomic<bool> forcedOffline{false};

// Name prefixes Linux and Android give to mobile-data (modem) interfaces.
bool IsCarrierInterface(std::string_view name) {
  for (std::string_view prefix : {"rmnet", "wwan", "ccmni", "pdp", "ppp", "usb_rmnet", "v4-rmnet"})
    if (name.starts_with(prefix)) return true;
  return false;
}

}  // namespace

NetworkReachability Reachability::Current() {
  if (forcedOffline.load()) return NetworkReachability::NotReachable;
  return Classify(SystemInterfaces());
}

NetworkReachability Reachability::Classify(const std::vector<Interface>& interfaces) {
  NetworkReachability best = NetworkReachability::NotReachable;
  for (const Interface& i : interfaces) {
    if (!i.up || i.loopback || !i.hasAddress) continue;
    if (!IsCarrierInterface(i.name)) return NetworkReachability::ReachableViaLocalAreaNetwork;
    // Only remembered, not returned, because a later local-area interface must still win: rmnet0
    // then wlan0 gives local area, rmnet0 alone gives carrier data.
    best = NetworkReachability::ReachableViaCarrierDataNetwork;
  }
  return best;
}

std::string Reachability::ProbeAddress(std::string_view preferred) { return PlatformProbeAddress(preferred); }

void Reachability::SetForcedOffline(bool offline) { forcedOffline.store(offline); }
bool Reachability::ForcedOffline() { return forcedOffline.load(); }

}  // namespace engine
