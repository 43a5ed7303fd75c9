// Routine timing against game and real time, nesting, and the ways a routine ends.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/routine/Routine.h"
#include "support/TestEngine.h"

namespace {

using engine::Routine;

// Adds nothing to Component. Routines are started on a component, so the tests need one to own
// them.
class Host : public engine::Component {};

struct Routines : ::testing::Test {
  testing_support::TestEngine test{0.1};
  engine::SceneObject* object = engine::SceneObject::Create("Host");
  Host* host = object->AddComponent<Host>();
};

// The routine keeps a reference to the vector across its waits, so the caller's vector has to
// outlive it. The same holds for the other routines here that take references.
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
  // The body runs up to its first co_await inside StartRoutine, before any frame.
  EXPECT_EQ(out, std::vector<int>{1});
  test.Frames(1);
  EXPECT_EQ(out, (std::vector<int>{1, 2}));
  // The 0.5 s wait began in the first frame, when 2 was noted. Four more frames make 0.4 s, and
  // the sixth frame overall completes it.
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
  // Ten more frames bring the game clock to 20 * 0.1 * 0.5 = 1 s, and the game-time wait ends.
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
  // Awaiting a routine starts it in place and holds this one back until it has ended.
  co_await Inner(out);
  out.push_back(2);
}

TEST_F(Routines, NestedRoutineRunsAtOnceAndParentWaitsForIt) {
  std::vector<int> out;
  host->StartRoutine(Outer(out));
  EXPECT_EQ(out, (std::vector<int>{1, 10}));
  test.Frames(1);
  // The parent goes on in the same frame in which the inner routine ends, so nesting costs no
  // extra frame.
  EXPECT_EQ(out, (std::vector<int>{1, 10, 11, 2}));
}

// Never ends by itself, so an unchanged count shows that something outside ended it. The count
// includes the step made at the start.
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
  // One step at the start and one in each of two frames make 3. The two frames after the stop add
  // none.
  EXPECT_EQ(a, 3);

  auto hb = host->StartRoutine(Forever(b));
  // Switched off and on with no frame between, so the routine must be ended by the deactivation
  // itself and not by a later check.
  object->SetActive(false);
  object->SetActive(true);
  test.Frames(2);
  EXPECT_EQ(b, 1) << "deactivation ends routines; reactivation does not restart them";
  EXPECT_FALSE(hb.IsRunning());

  host->StartRoutine(Forever(c));
  // Destroyed before another frame runs, so the first step is the only one. The fixture's object
  // and host must not be used after this.
  engine::Destroy(object);
  test.Frames(2);
  EXPECT_EQ(c, 1);
}

TEST_F(Routines, NotStartedOnAnInactiveObject) {
  int ticks = 0;
  object->SetActive(false);
  auto h = host->StartRoutine(Forever(ticks));
  // The handle is empty and not merely ended, and not even the first step has run.
  EXPECT_FALSE(h);
  EXPECT_EQ(ticks, 0);
}

// The handle is taken by reference because its value is known only after StartRoutine returns. The
// first wait gives the caller time to assign it before it is read here.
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
  EXPECT_EQ(bad.End(), engine::RoutineEnd::Failed);
  // One step at the start and one in each of the two frames: the neighbour keeps running on the
  // same host through the frame in which the other failed.
  EXPECT_EQ(ticks, 3);
}

TEST_F(Routines, TheHandleTellsHowTheRoutineEnded) {
  int ticks = 0;
  std::vector<int> out;
  auto completed = host->StartRoutine(Steps(out));
  auto stopped = host->StartRoutine(Forever(ticks));
  // A second object, so that deactivating it ends its own routine without touching the two on the
  // first.
  auto byDeactivation = engine::SceneObject::Create("Other")->AddComponent<Host>();
  auto deactivated = byDeactivation->StartRoutine(Forever(ticks));
  EXPECT_EQ(completed.End(), engine::RoutineEnd::Running);
  host->StopRoutine(stopped);
  byDeactivation->sceneObject().SetActive(false);
  // Steps needs six frames to finish, so seven are enough for it to read Completed.
  test.Frames(7);
  EXPECT_EQ(completed.End(), engine::RoutineEnd::Completed);
  EXPECT_EQ(stopped.End(), engine::RoutineEnd::Stopped);
  EXPECT_EQ(deactivated.End(), engine::RoutineEnd::Stopped);
  // An empty handle reads as Stopped, so code may ask End without testing the handle first.
  EXPECT_EQ(engine::RoutineHandle{}.End(), engine::RoutineEnd::Stopped);
}

Routine ThrowsAtOnce() {
  throw std::runtime_error("at once");
  // Never reached, but its presence makes this function a coroutine. Without it the throw would
  // happen in the plain call, before there was a routine to await.
  co_return;
}

// Awaits a failing routine, either one failing in its first step or a later one.
Routine Awaits(bool later, bool catchIt, std::string& caught, int& after) {
  // The nested failure is thrown again out of the co_await, so an ordinary try block around it can
  // catch it.
  try {
    if (later)
      co_await Throws();
    else
      co_await ThrowsAtOnce();
  } catch (const std::runtime_error& e) {
    caught = e.what();
    // Passing the exception on makes it this routine's own failure, and the increment below is
    // skipped.
    if (!catchIt) throw;
  }
  ++after;
}

TEST_F(Routines, ANestedFailureReachesTheAwaitingRoutine) {
  for (bool later : {false, true}) {
    SCOPED_TRACE(later ? "fails in a later step" : "fails in its first step");
    engine::LogCapture log;
    std::string caught;
    int after = 0;
    // A failure in the first step is over before StartRoutine returns, while Throws fails a frame
    // later. The two frames cover both cases.
    auto caughtIt = host->StartRoutine(Awaits(later, true, caught, after));
    test.Frames(2);
    EXPECT_EQ(caught, later ? "boom" : "at once");
    EXPECT_EQ(after, 1);
    EXPECT_EQ(caughtIt.End(), engine::RoutineEnd::Completed);
    // A failure that the awaiting routine caught is not logged. The second run, which passes it
    // on, does get logged.
    EXPECT_FALSE(log.Contains("Routine failed"));

    // Emptied so that the check below proves the second run caught the exception too.
    caught.clear();
    auto passedOn = host->StartRoutine(Awaits(later, false, caught, after));
    test.Frames(2);
    EXPECT_FALSE(caught.empty());
    EXPECT_EQ(after, 1) << "the awaiting routine ends where the failure reached it";
    EXPECT_EQ(passedOn.End(), engine::RoutineEnd::Failed);
    EXPECT_TRUE(log.Contains(later ? "Routine failed: boom" : "Routine failed: at once"));
  }
}

TEST_F(Routines, WaitUntilAndWaitRoutine) {
  bool flag = false;
  int ticks = 0;
  // The lambda captures nothing and takes the flag as a parameter. Parameters are kept with the
  // coroutine, while captures would live in the lambda object and have to outlive the routine
  // separately.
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
  // Two frames leave room for the waiter to see the flag and for the follower to notice that the
  // waiter has ended.
  test.Frames(2);
  EXPECT_FALSE(h.IsRunning());
  EXPECT_EQ(ticks, 1);
}

}  // namespace
