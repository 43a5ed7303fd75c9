/*
 * Folds the system's per-address list into one record per interface name, ordered by name because
 * the map is; a failed query gives an empty list.
 */
#include "platform/net/NetworkInterfaces.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

#include <map>

namespace engine {

std::vector<Reachability::Interface> SystemInterfaces() {
  ifaddrs* list = nullptr;
  if (getifaddrs(&list) != 0) return {};
  // getifaddrs lists an interface once per address (and once for its link layer).
  std::map<std::string, Reachability::Interface> byName;
  for (ifaddrs* a = list; a; a = a->ifa_next) {
    auto& entry = byName[a->ifa_name];
    entry.name = a->ifa_name;
    entry.up = (a->ifa_flags & IFF_UP) != 0;
    entry.loopback = (a->ifa_flags & IFF_LOOPBACK) != 0;
    // Set here but never cleared, so an interface whose IPv4 entry is followed by a link-layer one
    // keeps its address; ifa_addr can be null.
    if (a->ifa_addr && (a->ifa_addr->sa_family == AF_INET || a->ifa_addr->sa_family == AF_INET6))
      entry.hasAddress = true;
  }
  freeifaddrs(list);
  std::vector<Reachability::Interface> out;
  for (auto& [name, entry] : byName) out.push_back(entry);
  return out;
}

std::string PlatformProbeAddress(std::string_view preferred) { return std::string(preferred); }

}  // namespace engine
