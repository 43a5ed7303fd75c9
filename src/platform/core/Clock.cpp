/*
 * Implements the steady clock and the calendars' conversions to local time or UTC.
 */
#include "platform/core/Clock.h"

namespace engine {

double SteadyClock::Now() const {
  using namespace std::chrono;
  // Set once, on the first call from any SteadyClock, so all instances share one zero point.
  static const auto start = steady_clock::now();
  return duration<double>(steady_clock::now() - start).count();
}

std::tm Calendar::Local(CalendarTime t) const {
  std::time_t raw = std::chrono::system_clock::to_time_t(t);
  std::tm out{};
  localtime_r(&raw, &out);
  return out;
}

std::tm ManualCalendar::Local(CalendarTime t) const {
  std::time_t raw = std::chrono::system_clock::to_time_t(t);
  std::tm out{};
  gmtime_r(&raw, &out);
  return out;
}

}  // namespace engine
