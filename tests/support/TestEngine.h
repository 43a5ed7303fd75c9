// A test's engine: a manual clock and calendar, a fixed 60 fps step, a fixed seed.
// Tests step frames explicitly; nothing reads the wall clock.
#pragma once

#include <chrono>
#include <cmath>

#include "platform/core/Clock.h"
#include "platform/core/Engine.h"
#include "platform/render/PictureWriter.h"

namespace testing_support {

class TestEngine {
 public:
  explicit TestEngine(double fixedStep = 1.0 / 60.0, std::uint64_t seed = 1234)
      : calendar_(engine::CalendarTime{std::chrono::hours(24 * 20000)}),
        engine_(engine::EngineConfig{&clock_, &calendar_, fixedStep, seed}) {}

  engine::Engine& engine() { return engine_; }
  engine::ManualClock& clock() { return clock_; }
  engine::ManualCalendar& calendar() { return calendar_; }
  // Each frame ends with the photos given in it written, so their answers come in the next
  // frame whatever the disk's speed (as in a headless run of the game).
  void Frames(int n = 1) {
    for (int i = 0; i < n; ++i) {
      engine_.Step(1);
      engine::PictureWriter::Main().WaitIdle();
    }
  }
  void Seconds(double s) { Frames(static_cast<int>(std::ceil(s / engine_.fixedStep() - 1e-9))); }

 private:
  engine::ManualClock clock_;
  engine::ManualCalendar calendar_;
  engine::Engine engine_;
};

}  // namespace testing_support
