// The internet check: no probe at all without a network, success and failure of the probe
// against a local server, and the interval between checks on the manual clock.
#include "startup/InternetConnectionCheck.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/net/Reachability.h"
#include "platform/sdk/ServicesConfig.h"
#include "support/LocalHttpServer.h"
#include "support/TestEngine.h"

namespace {

using engine::NetworkReachability;
using engine::Reachability;
using testing_support::LocalHttpServer;

// Runs a live check component against a local HTTP server and judges it by its hasConnection flag,
// its log lines and the number of requests the server saw. Two clocks are involved: the countdown
// between checks follows the test engine's manual clock, while a probe's answer arrives in real
// time. A test therefore advances the manual clock until a probe is due, then calls FramesUntil to
// wait for the matching log line. The offline switches are set through static calls that outlive a
// test, so BackOnline resets them.
class InternetConnectionCheckTest : public ::testing::Test {
 protected:
  void TearDown() override { BackOnline(); }

  static void BackOnline() {
    // Both switches are reset because each offline case sets a different one; a leftover would let
    // the next case pass for the wrong reason.
    engine::ServicesConfig::SetMain(engine::ServicesConfig());
    Reachability::SetForcedOffline(false);
  }

  InternetConnectionCheck* MakeCheck(const std::string& uri) {
    auto* check = engine::SceneObject::Create("InternetConnectionCheck")->AddComponent<InternetConnectionCheck>();
    check->uri = uri;
    return check;
  }

  // Runs frames without moving the manual clock until `done` holds: the probe's answer
  // comes from a real socket on a worker thread. Bounded, so a lost answer fails the test.
  bool FramesUntil(const std::function<bool()>& done) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < deadline) {
      test_.engine().RunFrame();
      if (done()) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
  }

  // Declared first, so destroyed last: the server and the log capture go while the engine still
  // exists.
  testing_support::TestEngine test_;
  engine::LogCapture log_;
  LocalHttpServer server_;
};

TEST_F(InternetConnectionCheckTest, NoNetworkMeansNoConnectionWithoutAnyRequest) {
  struct Case {
    const char* name;
    std::function<void()> goOffline;
  };
  const Case cases[] = {
      {"the device reports no network", [] { Reachability::SetForcedOffline(true); }},
      {"the services file says network.offline",
       [] { engine::ServicesConfig::SetMain(engine::ServicesConfig::Parse(R"({"network":{"offline":true}})", "test")); }},
  };
  server_.SetResponse("/probe", 204, "");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    log_.Clear();
    c.goOffline();
    InternetConnectionCheck* check = MakeCheck(server_.Url("/probe"));
    check->hasConnection = true;  // what an earlier check on a network had found
    test_.Frames(1);
    EXPECT_FALSE(check->hasConnection);
    EXPECT_EQ(log_.Count("InternetConnectionCheck: ConnectionCheck"), 1);

    // Three countdowns allow up to three more checks after the first, yet only three in total are
    // required, so a check that slips by a frame does no harm.
    test_.Seconds(3 * check->countdown);
    EXPECT_GE(log_.Count("InternetConnectionCheck: ConnectionCheck"), 3);
    EXPECT_EQ(server_.TotalRequests(), 0);
    // The check goes while the network is still off; left alive, it could probe once BackOnline
    // runs and spoil the zero request count.
    engine::Destroy(&check->sceneObject());
    test_.Frames(1);
    BackOnline();
  }
}

TEST_F(InternetConnectionCheckTest, ProbeAnswersSetAndClearTheFlagEveryCountdown) {
  if (Reachability::Current() == NetworkReachability::NotReachable)
    GTEST_SKIP() << "this machine reports no network interface, so the check never probes";
  server_.SetResponse("/probe", 204, "");
  InternetConnectionCheck* check = MakeCheck(server_.Url("/probe"));
  test_.Frames(1);
  ASSERT_TRUE(FramesUntil([&] { return log_.Contains("InternetConnectionCheck: has internet connection"); }));
  EXPECT_TRUE(check->hasConnection);
  EXPECT_EQ(server_.RequestCount("/probe"), 1);

  server_.SetResponse("/probe", 503, "down for maintenance");
  test_.Seconds(check->countdown - 1);
  EXPECT_EQ(server_.RequestCount("/probe"), 1) << "no second probe before the countdown";
  EXPECT_TRUE(check->hasConnection);
  // Together with the step above this ends half a second past the countdown, so exactly one more
  // probe is due.
  test_.Seconds(1.5);
  ASSERT_TRUE(FramesUntil([&] { return log_.Contains("InternetConnectionCheck: no internet connection"); }));
  EXPECT_FALSE(check->hasConnection);
  EXPECT_EQ(server_.RequestCount("/probe"), 2);

  server_.SetResponse("/probe", 200, "ok");
  test_.Seconds(check->countdown);
  // The first success line is still in the log, so the wait needs the second one.
  ASSERT_TRUE(FramesUntil([&] { return log_.Count("InternetConnectionCheck: has internet connection") == 2; }));
  EXPECT_TRUE(check->hasConnection) << "a later success brings the flag back";

  server_.Stop();
  test_.Seconds(check->countdown);
  ASSERT_TRUE(FramesUntil([&] { return log_.Count("InternetConnectionCheck: no internet connection") == 2; }));
  EXPECT_FALSE(check->hasConnection) << "a refused connection counts as none";
}

}  // namespace
