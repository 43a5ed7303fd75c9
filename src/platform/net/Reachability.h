// Whether the device has a network at all, read from its network interfaces (not a probe:
// a network that reaches no server still counts), and the address an internet check may ask.
// Used by the internet check, remote config and Application. Safe from any thread.
//
//   if (engine::Reachability::Current() == engine::NetworkReachability::NotReachable) { ... }
//   engine::Reachability::SetForcedOffline(true);   // the services file's network.offline
#pragma once

#include <string>
#include <string_view>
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

  /// The address whose answer proves the connection: `preferred` where the game reads any
  /// site's answer; in a browser, which reads another site's answer only when that site
  /// allows it, the "online" file next to the page on its own site.
  static std::string ProbeAddress(std::string_view preferred);

  static void SetForcedOffline(bool offline);
  static bool ForcedOffline();
};

}  // namespace engine
