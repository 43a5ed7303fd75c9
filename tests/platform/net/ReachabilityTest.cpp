/*
 * Checks how a list of network interfaces is reduced to a single answer about the connection.
 * Hand-made lists go straight to Classify, so those results do not depend on the machine running
 * the test. A second test turns on a process-wide offline switch, reads the effect through both
 * public queries and must turn it off again.
 */
#include "platform/net/Reachability.h"

#include <gtest/gtest.h>

#include "platform/app/Application.h"

using engine::NetworkReachability;
using engine::Reachability;

namespace {

using If = Reachability::Interface;

struct ClassifyCase {
  std::string name;
  std::vector<If> interfaces;
  NetworkReachability expected;
};

TEST(ReachabilityTest, ClassifiesInterfaces) {
  // The flags after the name are up, loopback and has an address, in that order.
  const If lo{"lo", true, true, true};
  const If wifi{"wlan0", true, false, true};
  // Its flags equal those of wlan0, so only the name can tell carrier data from a local network.
  const If modem{"rmnet_data0", true, false, true};
  const std::vector<ClassifyCase> cases = {
      {"nothing", {}, NetworkReachability::NotReachable},
      {"loopback only", {lo}, NetworkReachability::NotReachable},
      {"interface down", {lo, {"eth0", false, false, true}}, NetworkReachability::NotReachable},
      {"up without an address", {lo, {"eth0", true, false, false}}, NetworkReachability::NotReachable},
      {"ethernet", {lo, {"eth0", true, false, true}}, NetworkReachability::ReachableViaLocalAreaNetwork},
      {"wifi", {lo, wifi}, NetworkReachability::ReachableViaLocalAreaNetwork},
      {"mobile data", {lo, modem}, NetworkReachability::ReachableViaCarrierDataNetwork},
      {"usb modem", {{"wwan0", true, false, true}}, NetworkReachability::ReachableViaCarrierDataNetwork},
      {"wifi wins over mobile data", {modem, wifi}, NetworkReachability::ReachableViaLocalAreaNetwork},
      {"mobile data down, wifi down", {{"rmnet0", false, false, true}, {"wlan0", false, false, true}},
       NetworkReachability::NotReachable},
  };
  // EXPECT lets the remaining cases run after a failure, and the case name says which one failed.
  for (const auto& c : cases) EXPECT_EQ(Reachability::Classify(c.interfaces), c.expected) << c.name;
}

TEST(ReachabilityTest, ForcedOfflineReportsNoNetwork) {
  Reachability::SetForcedOffline(true);
  EXPECT_EQ(Reachability::Current(), NetworkReachability::NotReachable);
  EXPECT_EQ(engine::Application::InternetReachability(), NetworkReachability::NotReachable);
  // The switch is static, so leaving it on would make later tests in this process see no network.
  Reachability::SetForcedOffline(false);
  EXPECT_FALSE(Reachability::ForcedOffline());
}

}  // namespace
