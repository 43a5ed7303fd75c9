// Whether the device has a network at all, read from its network interfaces (not a probe:
// a network that reaches no server still counts). Used by the internet check, remote config
// and Application. Safe from any thread.
//
//   if (engine::Reachability::Current() == engine::NetworkReachability::NotReachable) { ... }
//   engine::Reachability::SetForcedOffline(true);   // the services file's network.offline
#pragma once

#include <string>
#include <vector>

namespace engine {

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

class Reachability {
 public:
  /// One network interface as the system reports it.
  struct Interface {
    std::string name;
    bool up = false;
    bool loopback = false;
    bool hasAddress = false;  // an IPv4 or IPv6 address
  };

  /// NotReachable while forced offline; otherwise Classify() of the machine's interfaces.
  static NetworkReachability Current();
  /// A local-area interface wins over a carrier one (wwan*, rmnet*, ccmni*, ...); loopback,
  /// down or address-less interfaces do not count.
  static NetworkReachability Classify(const std::vector<Interface>& interfaces);

  static void SetForcedOffline(bool offline);
  static bool ForcedOffline();
};

}  // namespace engine
