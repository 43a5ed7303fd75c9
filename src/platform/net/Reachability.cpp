/*
 * Reduces the system's interface list to a single answer. Current consults the process-wide
 * offline flag first, so a forced state skips the system query; otherwise the interfaces are
 * gathered, merged by name and handed to Classify, which depends on nothing but its argument.
 */
#include "platform/net/Reachability.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

#include <atomic>
#include <map>
#include <string_view>

namespace engine {

namespace {

std::atomic<bool> forcedOffline{false};

// Name prefixes Linux and Android give to mobile-data (modem) interfaces.
bool IsCarrierInterface(std::string_view name) {
  for (std::string_view prefix : {"rmnet", "wwan", "ccmni", "pdp", "ppp", "usb_rmnet", "v4-rmnet"})
    if (name.starts_with(prefix)) return true;
  return false;
}

std::vector<Reachability::Interface> SystemInterfaces() {
  ifaddrs* list = nullptr;
  // A failed query gives an empty list, which Classify turns into NotReachable.
  if (getifaddrs(&list) != 0) return {};
  // getifaddrs lists an interface once per address (and once for its link layer).
  std::map<std::string, Reachability::Interface> byName;
  for (ifaddrs* a = list; a; a = a->ifa_next) {
    auto& entry = byName[a->ifa_name];
    entry.name = a->ifa_name;
    entry.up = (a->ifa_flags & IFF_UP) != 0;
    entry.loopback = (a->ifa_flags & IFF_LOOPBACK) != 0;
    // The address pointer may be null. The flag is only ever raised, so a link-layer record seen
    // after an IPv4 one does not clear it.
    if (a->ifa_addr && (a->ifa_addr->sa_family == AF_INET || a->ifa_addr->sa_family == AF_INET6))
      entry.hasAddress = true;
  }
  freeifaddrs(list);
  std::vector<Reachability::Interface> out;
  for (auto& [name, entry] : byName) out.push_back(entry);
  return out;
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
    // A usable name outside the carrier prefixes settles the answer, while a carrier one only sets
    // a fallback: rmnet0 followed by wlan0 still gives local area.
    if (!IsCarrierInterface(i.name)) return NetworkReachability::ReachableViaLocalAreaNetwork;
    best = NetworkReachability::ReachableViaCarrierDataNetwork;
  }
  return best;
}

void Reachability::SetForcedOffline(bool offline) { forcedOffline.store(offline); }
bool Reachability::ForcedOffline() { return forcedOffline.load(); }

}  // namespace engine
