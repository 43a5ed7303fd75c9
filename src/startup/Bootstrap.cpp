/*
 * Gets the loaders going along two paths that may both run. FirstFrame hands them a delayed start
 * and wakes the ads after the same delay, while either remote-configuration notification calls
 * StartLoadersNow, which starts everything at once. The notification does not cancel FirstFrame,
 * so ActiveAds can run twice and has to tolerate that.
 */
#include "startup/Bootstrap.h"

#include "framework/NotificationCenter.h"

using Events = Kova::Firebase::RemoteConfig::IRemoteConfigEventObserver::Events;

namespace {
// The first frame waits this long before scheduling the fallback start.
constexpr double kFirstScheduleDelay = 0.5;
}  // namespace

void Bootstrap::Awake() {
  auto* center = Kova::Utilities::NotificationCenter::DefaultCenter();
  center->AddObserver(this, Events::OnRemoteConfigUnavailable);
  center->AddObserver(this, Events::OnRemoteConfigUpdated);
}

void Bootstrap::Start() { StartRoutine(FirstFrame()); }

engine::Routine Bootstrap::FirstFrame() {
  // With the default delayStart of 10, the loaders are scheduled at 0.5 seconds and the ads follow
  // at about 10.5.
  co_await engine::WaitForSecondsRealtime{kFirstScheduleDelay};
  if (auto* sound = soundManager.get()) sound->Instantiate(0);
  if (auto* loader = gameDataManager.get()) loader->Instantiate(delayStart);
  if (auto* loader = userDataManager.get()) loader->Instantiate(delayStart);
  co_await engine::WaitForSecondsRealtime{static_cast<double>(delayStart)};
  ActiveAds();
}

// Both outcomes lead to the same start: the loaders need an answer, not a successful one.
void Bootstrap::OnRemoteConfigUpdated(const Kova::Utilities::Notification&) { StartLoadersNow(); }
void Bootstrap::OnRemoteConfigUnavailable(const Kova::Utilities::Notification&) { StartLoadersNow(); }

void Bootstrap::StartLoadersNow() {
  // Instantiate stops a pending delayed start; a loader that already finished does nothing.
  if (auto* loader = gameDataManager.get()) loader->Instantiate(0);
  if (auto* loader = userDataManager.get()) loader->Instantiate(0);
  ActiveAds();
}

void Bootstrap::ActiveAds() {
  if (auto* ads = adsManagerObject.get()) ads->SetActive(true);
  if (auto* policy = adPolicyObject.get()) policy->SetActive(true);
}

bool Bootstrap::CallHandler(std::string_view name, const Kova::Utilities::Notification& n) {
  static const Kova::Utilities::HandlerTable<Bootstrap> table{
      {Events::OnRemoteConfigUpdated, &Bootstrap::OnRemoteConfigUpdated},
      {Events::OnRemoteConfigUnavailable, &Bootstrap::OnRemoteConfigUnavailable}};
  return table.Call(*this, name, n);
}
