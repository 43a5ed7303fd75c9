// Sources of time the engine reads: a monotonic real-time clock (frame steps, real-time
// waits) and a calendar clock (local dates: daily rewards, screenshot names). Both are
// injectable; tests use the manual ones and never the wall clock.
#pragma once

#include <chrono>
#include <ctime>

namespace engine {

/// Monotonic seconds since an arbitrary start.
class Clock {
 public:
  virtual ~Clock() = default;
  virtual double Now() const = 0;
};

class SteadyClock : public Clock {
 public:
  double Now() const override;
};

/// Advances only when told: headless runs step it by the fixed frame step.
class ManualClock : public Clock {
 public:
  double Now() const override { return now_; }
  void Advance(double seconds) { now_ += seconds; }
  void Set(double seconds) { now_ = seconds; }

 private:
  double now_ = 0;
};

using CalendarTime = std::chrono::system_clock::time_point;

class Calendar {
 public:
  virtual ~Calendar() = default;
  virtual CalendarTime Now() const = 0;
  /// Broken-down local time of the device (the calendar's own time zone).
  virtual std::tm Local(CalendarTime t) const;
};

class SystemCalendar : public Calendar {
 public:
  CalendarTime Now() const override { return std::chrono::system_clock::now(); }
};

/// A calendar that tests set and move; Local() reads it in UTC so results do not
/// depend on the machine's time zone.
class ManualCalendar : public Calendar {
 public:
  explicit ManualCalendar(CalendarTime start = CalendarTime{}) : now_(start) {}
  CalendarTime Now() const override { return now_; }
  std::tm Local(CalendarTime t) const override;
  void Set(CalendarTime t) { now_ = t; }
  void Advance(std::chrono::seconds s) { now_ += s; }

 private:
  CalendarTime now_;
};

}  // namespace engine
