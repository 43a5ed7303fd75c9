/*
 * Forwards each static call to the current Engine and keeps no time of its own, so an engine must
 * exist before any of these are called.
 */
#include "platform/core/Time.h"

#include "platform/core/Engine.h"

namespace engine {

double Time::time() { return Engine::Current().time(); }
double Time::deltaTime() { return Engine::Current().deltaTime(); }
double Time::unscaledTime() { return Engine::Current().unscaledTime(); }
double Time::unscaledDeltaTime() { return Engine::Current().unscaledDeltaTime(); }
double Time::realtimeSinceStartup() { return Engine::Current().realtimeSinceStartup(); }
long Time::frameCount() { return Engine::Current().frameCount(); }
double Time::timeScale() { return Engine::Current().timeScale(); }
void Time::SetTimeScale(double scale) { Engine::Current().SetTimeScale(scale); }
CalendarTime Time::Now() { return Engine::Current().calendar().Now(); }
std::tm Time::LocalNow() {
  // The moment and its conversion to local time come from the same calendar, so a replaced clock
  // affects both.
  auto& c = Engine::Current().calendar();
  return c.Local(c.Now());
}

}  // namespace engine
