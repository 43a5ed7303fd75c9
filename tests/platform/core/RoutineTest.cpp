// Routine timing against game and real time, nesting, and the ways a routine ends.
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/routine/Routine.h"
#include "support/TestEngine.h"

namespace {

using engine::Routine;

class Host : public engine::Component {};

struct Routines : ::testing::Test {
  testing_support::TestEngine test{0.1};
  engine::SceneObject* object = engine::SceneObject::Create("Host");
  Host* host = object->AddComponent<Host>();
};

Routine Steps(std::vector<int>& out) {
  out.push_back(1);
  co_await engine::NextFrame{};
  out.push_back(2);
  co_await engine::WaitForSeconds{0.5};
  out.push_back(3);
}

TEST_F(Routines, FirstStepRunsAtOnceThenOneStepPerWait) {
  std::vector<int> out;
  auto handle = host->StartRoutine(Steps(out));
  EXPECT_EQ(out, std::vector<int>{1});
  test.Frames(1);
  EXPECT_EQ(out, (std::vector<int>{1, 2}));
  test.Frames(4);
  EXPECT_EQ(out, (std::vector<int>{1, 2})) << "0.4 s of game time is not yet 0.5";
  test.Frames(1);
  EXPECT_EQ(out, (std::vector<int>{1, 2, 3}));
  EXPECT_FALSE(handle.IsRunning());
  EXPECT_TRUE(handle) << "the handle stays set after the routine ended";
}

Routine WaitGame(bool& done) {
  co_await engine::WaitForSeconds{1.0};
  done = true;
}
Routine WaitReal(bool& done) {
  co_await engine::WaitForSecondsRealtime{1.0};
  done = true;
}

TEST_F(Routines, GameTimeWaitsFollowTheTimeScaleRealTimeWaitsDoNot) {
  bool game = false, real = false;
  host->StartRoutine(WaitGame(game));
  host->StartRoutine(WaitReal(real));
  engine::Time::SetTimeScale(0.5);
  test.Frames(10);  // 1 s real, 0.5 s game
  EXPECT_TRUE(real);
  EXPECT_FALSE(game);
  test.Frames(10);
  EXPECT_TRUE(game);
}

Routine Inner(std::vector<int>& out) {
  out.push_back(10);
  co_await engine::NextFrame{};
  out.push_back(11);
}
Routine Outer(std::vector<int>& out) {
  out.push_back(1);
  co_await Inner(out);
  out.push_back(2);
}

TEST_F(Routines, NestedRoutineRunsAtOnceAndParentWaitsForIt) {
  std::vector<int> out;
  host->StartRoutine(Outer(out));
  EXPECT_EQ(out, (std::vector<int>{1, 10}));
  test.Frames(1);
  EXPECT_EQ(out, (std::vector<int>{1, 10, 11, 2}));
}

Routine Forever(int& ticks) {
  for (;;) {
    ++ticks;
    co_await engine::NextFrame{};
  }
}

TEST_F(Routines, EndWhenStoppedDeactivatedOrDestroyed) {
  int a = 0, b = 0, c = 0;
  auto ha = host->StartRoutine(Forever(a));
  test.Frames(2);
  host->StopRoutine(ha);
  test.Frames(2);
  EXPECT_EQ(a, 3);

  auto hb = host->StartRoutine(Forever(b));
  object->SetActive(false);
  object->SetActive(true);
  test.Frames(2);
  EXPECT_EQ(b, 1) << "deactivation ends routines; reactivation does not restart them";
  EXPECT_FALSE(hb.IsRunning());

  host->StartRoutine(Forever(c));
  engine::Destroy(object);
  test.Frames(2);
  EXPECT_EQ(c, 1);
}

TEST_F(Routines, NotStartedOnAnInactiveObject) {
  int ticks = 0;
  object->SetActive(false);
  auto h = host->StartRoutine(Forever(ticks));
  EXPECT_FALSE(h);
  EXPECT_EQ(ticks, 0);
}

Routine StopsItself(Host* host, engine::RoutineHandle& self, int& after) {
  co_await engine::NextFrame{};
  host->StopRoutine(self);
  ++after;  // the current step still finishes
  co_await engine::NextFrame{};
  ++after;
}

TEST_F(Routines, StoppingItselfEndsAfterTheCurrentStep) {
  engine::RoutineHandle self;
  int after = 0;
  self = host->StartRoutine(StopsItself(host, self, after));
  test.Frames(3);
  EXPECT_EQ(after, 1);
  EXPECT_FALSE(self.IsRunning());
}

Routine Throws() {
  co_await engine::NextFrame{};
  throw std::runtime_error("boom");
}

TEST_F(Routines, AFailureIsLoggedAndEndsOnlyThatRoutine) {
  engine::LogCapture log;
  int ticks = 0;
  auto bad = host->StartRoutine(Throws());
  host->StartRoutine(Forever(ticks));
  test.Frames(2);
  EXPECT_TRUE(log.Contains("Routine failed: boom"));
  EXPECT_FALSE(bad.IsRunning());
  EXPECT_EQ(ticks, 3);
}

TEST_F(Routines, WaitUntilAndWaitRoutine) {
  bool flag = false;
  int ticks = 0;
  auto waiter = [](bool& flag) -> Routine {
    engine::WaitUntil raised{[&flag] { return flag; }};
    co_await raised;
  };
  auto h = host->StartRoutine(waiter(flag));
  auto follower = [](engine::RoutineHandle h, int& ticks) -> Routine {
    co_await engine::WaitRoutine{h};
    ++ticks;
  };
  host->StartRoutine(follower(h, ticks));
  test.Frames(3);
  EXPECT_TRUE(h.IsRunning());
  flag = true;
  test.Frames(2);
  EXPECT_FALSE(h.IsRunning());
  EXPECT_EQ(ticks, 1);
}

}  // namespace
