// The dispatcher's queue: first in first out, same-drain for the main thread's own posts,
// next drain for other threads', and failures that stay in their result.
#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>
#include <vector>

#include "framework/MainThreadDispatcher.h"
#include "platform/core/Log.h"
#include "support/TestEngine.h"

namespace {

using Kova::Utilities::MainThreadDispatcher;

// Members are initialized in declaration order, so the engine exists before Instance() is called.
struct Dispatcher : ::testing::Test {
  testing_support::TestEngine test;
  MainThreadDispatcher* dispatcher = MainThreadDispatcher::Instance();
};

TEST_F(Dispatcher, OneDispatcherSurvivesAndDuplicatesRemoveThemselves) {
  EXPECT_EQ(MainThreadDispatcher::Instance(), dispatcher);
  // The duplicate destroys itself while being added, so it already counts as destroyed before any
  // frame has run.
  auto* second = engine::SceneObject::Create("Another")->AddComponent<MainThreadDispatcher>();
  EXPECT_TRUE(second->IsDestroyed());
  EXPECT_EQ(MainThreadDispatcher::Instance(), dispatcher);
}

TEST_F(Dispatcher, AnotherThreadsActionDuringTheDrainRunsNextFrame) {
  std::vector<int> ran;
  MainThreadDispatcher::RunOnMainThread([&] {
    ran.push_back(1);
    // Joining inside the action guarantees that 3 is queued before 2. That 2 still runs first is
    // therefore due to the posting thread and not to timing.
    std::thread other([&] { MainThreadDispatcher::RunOnMainThread([&] { ran.push_back(3); }); });
    other.join();
    MainThreadDispatcher::RunOnMainThread([&] { ran.push_back(2); });
  });
  test.Frames(1);
  EXPECT_EQ(ran, (std::vector<int>{1, 2}));
  test.Frames(1);
  EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));
}

TEST_F(Dispatcher, AsyncResultCompletesOrCarriesTheFailure) {
  auto ok = MainThreadDispatcher::RunOnMainThreadAsync([] {});
  auto bad = MainThreadDispatcher::RunOnMainThreadAsync([] { throw std::runtime_error("nope"); });
  bool later = false;
  MainThreadDispatcher::RunOnMainThread([&] { later = true; });
  // A wait of zero seconds just polls: the result is not ready before the drain, even for an empty
  // action.
  EXPECT_EQ(ok.wait_for(std::chrono::seconds(0)), std::future_status::timeout);
  test.Frames(1);
  EXPECT_TRUE(ok.get());
  EXPECT_THROW(bad.get(), std::runtime_error);
  EXPECT_TRUE(later) << "the drain goes on after a failed action";
}

TEST_F(Dispatcher, RoutinesStartInsideTheDrain) {
  int steps = 0;
  // `steps` is a parameter and not a capture, so the reference is kept in the coroutine's own
  // frame and does not depend on the lambda object.
  auto routine = [](int& steps) -> engine::Routine {
    ++steps;
    co_await engine::NextFrame{};
    ++steps;
  };
  MainThreadDispatcher::RunOnMainThread(routine(steps));
  // Queuing a routine runs none of it. The first drain takes it to NextFrame, and the following
  // frame runs the rest.
  EXPECT_EQ(steps, 0);
  test.Frames(1);
  EXPECT_EQ(steps, 1);
  test.Frames(1);
  EXPECT_EQ(steps, 2);
}

}  // namespace
