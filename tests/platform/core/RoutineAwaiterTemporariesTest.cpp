// Awaiters built inside the co_await expression: what they hold is released exactly once
// (g++ 12 destroys the members of a braced aggregate there twice; the sanitizer build turns
// that into a use-after-free report).
#include <gtest/gtest.h>

#include "platform/core/SceneObject.h"
#include "platform/routine/Routine.h"
#include "support/TestEngine.h"

namespace {

class Host : public engine::Component {};

engine::Routine Nap() { co_await engine::WaitForSeconds{0.05}; }
engine::Routine AfterOther(engine::RoutineHandle other, bool& done) {
  co_await engine::WaitRoutine{other};
  done = true;
}

TEST(RoutineAwaiterTemporaries, WaitRoutineBuiltInTheAwaitReleasesItsHandleOnce) {
  testing_support::TestEngine test;
  auto* host = engine::SceneObject::Create("Host")->AddComponent<Host>();
  bool done = false;
  auto nap = host->StartRoutine(Nap());
  auto after = host->StartRoutine(AfterOther(nap, done));
  test.Frames(10);
  EXPECT_TRUE(done);
  EXPECT_FALSE(after.IsRunning());
}

}  // namespace
