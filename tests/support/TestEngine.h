// A test's engine: a manual clock and calendar, a fixed 60 fps step, a fixed seed.
// Tests step frames explicitly; nothing reads the wall clock.
#pragma once

#include <chrono>

#include "platform/core/Clock.h"
#include "platform/core/Engine.h"

namespace testing_support {

class TestEngine {
 public:
  explicit TestEngine(double fixedStep = 1.0 / 60.0, std::uint64_t seed = 1234)
      : calendar_(engine::CalendarTime{std::chrono::hours(24 * 20000)}),
        engine_(engine::EngineConfig{&clock_, &calendar_, fixedStep, seed}) {}

  engine::Engine& engine() { return engine_; }
  engine::ManualClock& clock() { return clock_; }
  engine::ManualCalendar& calendar() { return calendar_; }
  void Frames(int n = 1) { engine_.Step(n); }
  void Seconds(double s) { engine_.StepSeconds(s); }

 private:
  engine::ManualClock clock_;
  engine::ManualCalendar calendar_;
  engine::Engine engine_;
};

}  // namespace testing_support
