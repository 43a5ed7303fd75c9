#include "platform/sdk/LocalRemoteConfig.h"

#include <chrono>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/LogText.h"
#include "platform/core/MainQueue.h"
#include "platform/net/Reachability.h"

namespace engine::sdk {
namespace {

// A configuration is a flat table; values nested deeper than this are refused so a hostile
// answer cannot make the JSON library recurse without bound.
constexpr int kMaxDepth = 32;

// Intervals are measured on this clock; calendar time serves only the times reported through
// Info().
double RealNow() { return Engine::Current().clock().Now(); }
CalendarTime CalendarNow() { return Engine::Current().calendar().Now(); }

CalendarTime CalendarIn(double seconds) {
  return CalendarNow() + std::chrono::duration_cast<CalendarTime::duration>(std::chrono::duration<double>(seconds));
}

// Posts a completion instead of calling it, to keep the rule that no completion runs inside the
// call that asked for it.
template <class F>
void Later(F action) {
  MainQueue::Post(std::move(action));
}

}  // namespace

LocalRemoteConfig::LocalRemoteConfig(Settings settings) : settings_(std::move(settings)) {}

// The hook's callback holds this object, so it has to go before the object does.
LocalRemoteConfig::~LocalRemoteConfig() { SetHook(false); }

std::optional<LocalRemoteConfig::Values> LocalRemoteConfig::ParseValues(std::string_view body, std::string& error) {
  bool tooDeep = false;
  // tooDeep stays set once raised, so everything after that point is refused too. A depth of 32
  // still passes; 33 does not.
  auto limitDepth = [&](int depth, nlohmann::json::parse_event_t, nlohmann::json&) {
    if (depth > kMaxDepth) tooDeep = true;
    return !tooDeep;
  };
  nlohmann::json parsed = nlohmann::json::parse(body, limitDepth, /*allow_exceptions=*/false);
  // Tested before the type, since a refused document can also come back as something other than an
  // object and would then get the wrong error text.
  if (tooDeep) {
    error = "nested deeper than " + std::to_string(kMaxDepth) + " levels";
    return std::nullopt;
  }
  if (!parsed.is_object()) {
    error = parsed.is_discarded() ? "not valid JSON" : "not a JSON object";
    return std::nullopt;
  }
  Values values;
  for (auto& [key, value] : parsed.items()) {
    // Strings lose their quotes and other values keep their JSON form: 45 becomes "45", true
    // becomes "true", null becomes "null". The replace handler keeps dump from throwing on text
    // that is not valid UTF-8.
    values[key] = value.is_string() ? value.get<std::string>()
                                    : value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  }
  return values;
}

void LocalRemoteConfig::SetDefaults(std::map<std::string, std::string> defaults, Done done) {
  defaults_ = Values(defaults.begin(), defaults.end());
  Later([done = std::move(done)] { done(); });
}

void LocalRemoteConfig::Fetch(double cacheExpirationSeconds, FetchDone done) {
  const double now = RealNow();
  if (fetch_) {  // the answer of the earlier fetch is still awaited
    info_.lastFetchStatus = LastFetchStatus::Pending;
    Later([done = std::move(done)] { done(TaskEnd::Faulted); });
    return;
  }
  if (lastSuccess_ && now - *lastSuccess_ < cacheExpirationSeconds) {
    Later([done = std::move(done)] { done(TaskEnd::Completed); });
    return;
  }
  if (lastFetchStart_ && now - *lastFetchStart_ < settings_.minFetchIntervalSeconds) {
    info_.throttledEndTime = CalendarIn(*lastFetchStart_ + settings_.minFetchIntervalSeconds - now);
    Fail(FetchFailureReason::Throttled, std::move(done));
    return;
  }
  lastFetchStart_ = now;
  if (settings_.url.empty()) {
    // Not a failure of anything: the game simply plays with its shipped settings, so the
    // fetch ends without an error reason (the game's manager logs nothing alarming).
    Log::Info("RemoteConfig: no remote_config.url in the services file; the built-in settings stay");
    Fail(FetchFailureReason::Invalid, std::move(done));
    return;
  }
  if (Reachability::ForcedOffline()) {
    Fail(FetchFailureReason::Error, std::move(done));
    return;
  }
  info_.lastFetchStatus = LastFetchStatus::Pending;
  fetch_ = WebRequest::Get(settings_.url, settings_.timeoutSeconds,
                           [this, done = std::move(done)](const WebRequest::Response& response) {
                             FinishFetch(response, done);
                           });
}

void LocalRemoteConfig::FinishFetch(const WebRequest::Response& answer, const FetchDone& done) {
  // The request owns both arguments and is released here, so they are copied first.
  FetchDone keep = done;
  const WebRequest::Response response = answer;
  // Released before the completion runs; otherwise a completion that calls Fetch again would be
  // refused as still pending.
  fetch_.reset();
  if (response.result != WebRequest::Result::Success) {
    Log::Warning("RemoteConfig: fetch of " + LogAddress(settings_.url) + " failed: " + LogText(response.error));
    Fail(FetchFailureReason::Error, std::move(keep));
    return;
  }
  std::string error;
  auto values = ParseValues(response.body, error);
  if (!values) {
    Log::Warning("RemoteConfig: " + LogAddress(settings_.url) + " is not a configuration: " + LogText(error));
    Fail(FetchFailureReason::Invalid, std::move(keep));
    return;
  }
  // known_ gets its own copy because Activate empties fetched_, while later polls still need the
  // base to compare with.
  known_ = *values;
  fetched_ = std::move(*values);
  lastSuccess_ = RealNow();
  info_.lastFetchStatus = LastFetchStatus::Success;
  info_.fetchTime = CalendarNow();
  keep(TaskEnd::Completed);
}

// Status and reason are written before the completion is posted, so it finds them in Info().
void LocalRemoteConfig::Fail(FetchFailureReason reason, FetchDone done) {
  info_.lastFetchStatus = LastFetchStatus::Failure;
  info_.lastFetchFailureReason = reason;
  Later([done = std::move(done)] { done(TaskEnd::Faulted); });
}

// Replaces the active table as a whole, so a key the server dropped falls back to its default.
// Without the reset, the moved-from optional would still count as fetched and a second Activate
// would report true.
void LocalRemoteConfig::Activate(ActivateDone done) {
  bool activated = fetched_.has_value();
  if (activated) {
    active_ = std::move(*fetched_);
    fetched_.reset();
  }
  Later([done = std::move(done), activated] { done(activated); });
}

// Values still waiting in fetched_ are not consulted. Static with empty text marks a key that
// neither table has.
ConfigValue LocalRemoteConfig::GetValue(std::string_view key) const {
  if (auto it = active_.find(key); it != active_.end()) return {ValueSource::Remote, it->second};
  if (auto it = defaults_.find(key); it != defaults_.end()) return {ValueSource::Default, it->second};
  return {ValueSource::Static, {}};
}

int LocalRemoteConfig::AddUpdateListener(UpdateListener listener) {
  int id = nextListener_++;
  listeners_.emplace(id, std::move(listener));
  if (!settings_.url.empty() && settings_.pollSeconds > 0) {
    // Only the listener that brings the hook starts the interval; a later one must not postpone
    // the next poll.
    if (!hook_) lastPoll_ = RealNow();
    SetHook(true);
  }
  return id;
}

void LocalRemoteConfig::RemoveUpdateListener(int id) {
  listeners_.erase(id);
  if (listeners_.empty()) {
    SetHook(false);
    // Drops a poll still awaiting its answer, as no listener is left to tell.
    poll_.reset();
  }
}

// Repeating a call with the same value changes nothing; hook_ is 0 while no hook is held.
void LocalRemoteConfig::SetHook(bool on) {
  if (on && !hook_) {
    hook_ = Engine::Current().AddHook(FramePhase::Input, [this] { Tick(); });
    hookEngine_ = &Engine::Current();
  } else if (!on && hook_) {
    // An engine that already shut down took its hooks with it.
    if (Engine::HasCurrent() && &Engine::Current() == hookEngine_) Engine::Current().RemoveHook(hook_);
    hook_ = 0;
    hookEngine_ = nullptr;
  }
}

void LocalRemoteConfig::Tick() {
  // Live updates change a configuration the game has; after a failed start-up fetch there is
  // none, and the first answer of a poll would otherwise apply every key at once: a fetch the
  // game does not repeat during the run.
  if (!lastSuccess_) return;
  if (poll_ || RealNow() - lastPoll_ < settings_.pollSeconds) return;
  StartPoll();
}

void LocalRemoteConfig::StartPoll() {
  lastPoll_ = RealNow();
  if (Reachability::ForcedOffline()) {
    FinishPoll({WebRequest::Result::ConnectionError, 0, {}, "offline"});
    return;
  }
  poll_ = WebRequest::Get(settings_.url, settings_.timeoutSeconds,
                          [this](const WebRequest::Response& response) { FinishPoll(response); });
}

void LocalRemoteConfig::FinishPoll(const WebRequest::Response& response) {
  const WebRequest::Response answer = response;  // the request holding `response` is released below
  poll_.reset();
  // The interval restarts at the answer: with 60 seconds, a poll begun at 100 and answered at 104
  // is followed by one at 164 or later.
  lastPoll_ = RealNow();
  std::string error;
  std::optional<Values> values;
  if (answer.result == WebRequest::Result::Success) values = ParseValues(answer.body, error);
  if (!values) {
    // Reported when an outage starts, not on every poll of it.
    if (!pollFailing_) {
      pollFailing_ = true;
      bool unreachable = answer.result != WebRequest::Result::Success;
      Notify({{}, unreachable ? ConfigUpdateError::Unavailable : ConfigUpdateError::MessageInvalid});
    }
    return;
  }
  // A good answer ends the outage, so the next failure is reported again.
  pollFailing_ = false;
  std::vector<std::string> changed;
  // New, altered and missing keys all count: known a=1, b=2, d=5 against an answer of a=1, b=3,
  // c=4 gives b, c, then d.
  for (auto& [key, text] : *values) {
    auto it = known_.find(key);
    if (it == known_.end() || it->second != text) changed.push_back(key);
  }
  for (auto& [key, text] : known_)
    if (!values->contains(key)) changed.push_back(key);
  if (changed.empty()) return;
  // Moving the base forward reports a change once, even if it is never activated.
  known_ = *values;
  fetched_ = std::move(*values);
  info_.fetchTime = CalendarNow();
  Notify({std::move(changed), std::nullopt});
}

// The contains check skips a listener removed earlier in this round; one added during it waits for
// the next update.
void LocalRemoteConfig::Notify(const ConfigUpdate& update) {
  // A listener may remove itself (or others) while being told.
  auto listeners = listeners_;
  for (auto& [id, listener] : listeners)
    if (listeners_.contains(id)) listener(update);
}

}  // namespace engine::sdk
