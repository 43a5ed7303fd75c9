// Frame time as the game reads it. Game time is scaled and advances by the frame step;
// real time is unscaled. Values belong to the running Engine and change only between
// frames (except realtimeSinceStartup, which reads the clock now). Main thread only.
#pragma once

#include "platform/core/Clock.h"

namespace engine {

class Time {
 public:
  /// Game time at the start of this frame, seconds.
  static double time();
  static double deltaTime();
  static double unscaledTime();
  static double unscaledDeltaTime();
  /// Real seconds since the engine started, read from the clock at the call.
  static double realtimeSinceStartup();
  static long frameCount();
  static double timeScale();
  static void SetTimeScale(double scale);
  /// The device's calendar clock.
  static CalendarTime Now();
  static std::tm LocalNow();
};

}  // namespace engine
