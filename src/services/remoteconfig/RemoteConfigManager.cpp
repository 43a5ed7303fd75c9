/*
 * Carries remote values into the GameSettings record through a chain of callbacks, each stage
 * starting the next. OnEnable takes the record and waits for OnFirebaseAvailable; then the update
 * listener and the defaults are registered, a fetch follows, and a successful one is activated,
 * parsed, saved and announced. Live updates enter at the listener instead and touch just the
 * fields whose keys were reported. Both paths end in UpdateFieldValue, which checks source and
 * type before it writes. _gameSettings must be set before InitializeRemoteConfig, which
 * dereferences it.
 */
#include "services/remoteconfig/RemoteConfigManager.h"

#include <ctime>
#include <limits>
#include <map>
#include <optional>

#include "framework/BuildSettings.h"
#include "framework/MainThreadDispatcher.h"
#include "framework/NotificationCenter.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/LogText.h"
#include "platform/sdk/Sdk.h"
#include "services/remoteconfig/IRemoteConfigEventObserver.h"

namespace Kova::Firebase::RemoteConfig {

using engine::Log;
using engine::sdk::ConfigValue;
using engine::sdk::LastFetchStatus;
using engine::sdk::TaskEnd;
using RemoteEvents = IRemoteConfigEventObserver::Events;

namespace {

std::string FormatTime(engine::CalendarTime time) {
  std::tm tm = engine::Engine::Current().calendar().Local(time);
  // A four-digit year gives 19 characters plus the terminator, so 32 is enough.
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &tm);
  return text;
}

// The settings record as the service's defaults: one text per field, JSON objects as their text.
std::map<std::string, std::string> DefaultsOf(const GameSettings& settings) {
  Json json;
  to_json(json, settings);
  std::map<std::string, std::string> defaults;
  for (auto& [key, value] : json.items()) {
    // Strings are taken as they are because dump would wrap them in quotes; a number 5 becomes "5"
    // and a flag "true". The replace handler swaps invalid UTF-8 for a substitute character where
    // dump would otherwise throw.
    defaults[key] = value.is_string() ? value.get<std::string>()
                                      : value.dump(-1, ' ', false, Json::error_handler_t::replace);
  }
  return defaults;
}

// Runs `step` on the main thread with the manager, if it is still there by then.
template <class F>
void OnMainThread(engine::Ref<RemoteConfigManager> self, F step) {
  // The reference is resolved inside the posted step, not when it is posted, so a manager
  // destroyed in between is skipped.
  Utilities::MainThreadDispatcher::RunOnMainThread([self, step = std::move(step)]() mutable {
    if (auto* manager = self.get()) step(*manager);
  });
}

std::string Join(const std::vector<std::string>& keys) {
  std::string out;
  for (const auto& key : keys) out += (out.empty() ? "" : ", ") + key;
  return out;
}

void RemoveAll(std::string& text, std::string_view part) {
  // An empty part is found at every position and erases nothing, so the loop below would never
  // end.
  if (part.empty()) return;
  // The search resumes where the cut was made, so repeats side by side go too: with "dev_",
  // "dev_dev_coins" becomes "dev_coins", then "coins".
  for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at)) text.erase(at, part.size());
}

}  // namespace

void RemoteConfigManager::OnAwake() {
  // The service's callbacks come back through the dispatcher, which must exist by then.
  Utilities::MainThreadDispatcher::Instance();
}

void RemoteConfigManager::OnEnable() {
  Log::Info("RemoteConfigManager: OnEnable");
  // Taken before the observer is added, since the handler leads straight to code that reads the
  // record.
  _gameSettings = &GameSettings::Instance();
  Utilities::NotificationCenter::DefaultCenter()->AddObserver(this, IFirebaseObserver::Events::OnFirebaseAvailable);
}

void RemoteConfigManager::OnDestroy() {
  // Zero means no listener is registered, both here and in InitializeRemoteConfig.
  if (listenerId_) engine::sdk::GetRemoteConfig().RemoveUpdateListener(listenerId_);
  listenerId_ = 0;
}

bool RemoteConfigManager::CallHandler(std::string_view handler, const Utilities::Notification& notification) {
  static const Utilities::HandlerTable<RemoteConfigManager> table{
      {IFirebaseObserver::Events::OnFirebaseAvailable, &RemoteConfigManager::OnFirebaseAvailable}};
  return table.Call(*this, handler, notification);
}

void RemoteConfigManager::OnFirebaseAvailable(const Utilities::Notification&) { InitializeRemoteConfig(); }

void RemoteConfigManager::InitializeRemoteConfig() {
  Log::Info("RemoteConfigManager: InitializeRemoteConfig");
  auto& service = engine::sdk::GetRemoteConfig();
  engine::Ref<RemoteConfigManager> self(this);
  // A repeated OnFirebaseAvailable keeps the one listener, though the defaults and the fetch run
  // again.
  if (!listenerId_) {
    listenerId_ = service.AddUpdateListener([self](const engine::sdk::ConfigUpdate& update) {
      OnMainThread(self, [update](RemoteConfigManager& m) { m.ConfigUpdateListenerEventHandler(update); });
    });
  }
  // The defaults are the record's current values. The fetch is started from this call's callback,
  // so it never goes ahead of them.
  service.SetDefaults(DefaultsOf(*_gameSettings), [self] {
    Log::Info("RemoteConfigManager: RemoteConfig configured and ready!");
    OnMainThread(self, [](RemoteConfigManager& m) { m.FetchDataAsync(); });
  });
}

void RemoteConfigManager::FetchDataAsync() {
  // Posted before the request goes out, so observers hear of the start before any outcome.
  Utilities::NotificationCenter::DefaultCenter()->PostNotification(this, RemoteEvents::OnRemoteConfigStartToFetching);
  Log::Info("RemoteConfigManager: Fetching data...");
  engine::Ref<RemoteConfigManager> self(this);
  engine::sdk::GetRemoteConfig().Fetch(0, [self](TaskEnd end) {
    OnMainThread(self, [end](RemoteConfigManager& m) { m.FetchComplete(end); });
  });
}

// The task's end only picks the log line. What happens next depends on the status the service
// reports in Info(), so each status needs its own way to an outcome notification.
void RemoteConfigManager::FetchComplete(TaskEnd fetchTask) {
  if (fetchTask == TaskEnd::Canceled) {
    Log::Info("RemoteConfigManager:FetchComplete: Fetch canceled.");
  } else if (fetchTask == TaskEnd::Faulted) {
    Log::Info("RemoteConfigManager:FetchComplete: Fetch encountered an error.");
  } else {
    Log::Info("RemoteConfigManager:FetchComplete: Fetch completed successfully!");
  }
  auto& service = engine::sdk::GetRemoteConfig();
  auto* center = Utilities::NotificationCenter::DefaultCenter();
  const auto info = service.Info();
  switch (info.lastFetchStatus) {
    case LastFetchStatus::Success: {
      engine::Ref<RemoteConfigManager> self(this);
      // Nothing is announced yet: fetched values must be activated first, and OnFetchActivated
      // posts OnRemoteConfigUpdated once they are in the record.
      service.Activate([self](bool) {
        if (auto* manager = self.get()) manager->OnFetchActivated();
      });
      return;
    }
    case LastFetchStatus::Failure:
      center->PostNotification(this, RemoteEvents::OnRemoteConfigUnavailable);
      if (info.lastFetchFailureReason == engine::sdk::FetchFailureReason::Throttled) {
        Log::Info("RemoteConfigManager: Fetch throttled until " + FormatTime(info.throttledEndTime));
      } else if (info.lastFetchFailureReason == engine::sdk::FetchFailureReason::Error) {
        Log::Info("RemoteConfigManager: Fetch failed for unknown reason");
      }
      return;
    case LastFetchStatus::Pending:
      Log::Info("RemoteConfigManager: Latest Fetch call still pending.");
      center->PostNotification(this, RemoteEvents::OnRemoteConfigUnavailable);
      return;
  }
  // Reached only by a status outside the cases above; observers waiting for an answer, such as
  // Bootstrap, still get one.
  center->PostNotification(this, RemoteEvents::OnRemoteConfigUnavailable);
}

void RemoteConfigManager::OnFetchActivated() {
  auto info = engine::sdk::GetRemoteConfig().Info();
  Log::Info("RemoteConfigManager:FetchComplete: Remote data loaded and ready (last fetch time " +
            FormatTime(info.fetchTime) + ").");
  // The record is filled and saved before the notification, so observers of OnRemoteConfigUpdated
  // already read the new values.
  ParseData();
  Log::Info("RemoteConfigManager:FetchComplete: Update GameSettings values successfully");
  Utilities::NotificationCenter::DefaultCenter()->PostNotification(this, RemoteEvents::OnRemoteConfigUpdated);
}

bool RemoteConfigManager::IsDevelopment() const {
  return BuildSettings::Instance().runtimeEnvironment == RuntimeEnvironment::Development;
}

std::string RemoteConfigManager::KeyPrefix() const { return IsDevelopment() ? devPrefixKey : std::string(); }

void RemoteConfigManager::ParseData() {
  Log::Info("RemoteConfigManager:ParseData");
  const std::string prefix = KeyPrefix();
  // Every field is looked up, whether or not its key exists remotely. With the prefix "dev_", a
  // field named "coins" is read from "dev_coins" in a development build and from "coins"
  // otherwise. Saving waits until the loop is done, so the file is written once.
  for (const auto& field : GameSettings::Fields()) UpdateFieldValue(field, prefix + std::string(field.name));
  _gameSettings->SaveToPersistentData();
}

void RemoteConfigManager::UpdateFieldValue(const GameSettingsField& field, const std::string& remoteFieldName) {
  const ConfigValue value = engine::sdk::GetRemoteConfig().GetValue(remoteFieldName);
  // Logged ahead of the source check, so keys that end up ignored can be traced as well.
  Log::Info("RemoteConfigManager:UpdateFieldValue:\n " + remoteFieldName + "\n " + std::string(field.typeName) + " " +
            std::string(field.name) + "\n " + std::string(engine::sdk::ValueSourceName(value.source)) + "\n " +
            engine::LogText(value.text));
  // A value from any other source, such as the registered defaults, must not overwrite the record.
  if (value.source != engine::sdk::ValueSource::Remote) return;

  GameSettings& settings = *_gameSettings;
  // field.member holds a pointer to a member of one of several types; visit picks the branch for
  // that type at compile time, and the result says whether a value was stored. Text is accepted as
  // it comes, while the other types can refuse.
  bool written = std::visit(
      [&](auto member) {
        using Field = std::remove_reference_t<decltype(settings.*member)>;
        if constexpr (std::is_same_v<Field, std::string>) {
          settings.*member = value.StringValue();
          return true;
        } else if constexpr (std::is_same_v<Field, bool>) {
          auto reading = value.BooleanValue();
          if (reading) settings.*member = *reading;
          return reading.has_value();
        } else {
          // A value outside the field's meaning (a negative countdown) is refused like one of
          // the wrong type.
          auto reading = value.LongValue();
          // The order matters: an empty reading is never dereferenced, and the range is tested
          // before the cast could change the number. For a 32-bit signed field, 3000000000 exceeds
          // 2147483647 and is refused before Accepts is asked.
          bool fits = reading && *reading >= std::numeric_limits<Field>::min() &&
                      *reading <= std::numeric_limits<Field>::max() && field.Accepts(static_cast<Field>(*reading));
          if (fits) settings.*member = static_cast<Field>(*reading);
          return fits;
        }
      },
      field.member);
  if (!written) {
    Log::Warning("RemoteConfigManager:UpdateFieldValue: " + remoteFieldName + " = \"" + engine::LogText(value.text) +
                 "\" is not a valid " + std::string(field.typeName) + "; " + std::string(field.name) +
                 " keeps its value");
  }
}

void RemoteConfigManager::ConfigUpdateListenerEventHandler(const engine::sdk::ConfigUpdate& args) {
  Log::Info("RemoteConfigManager:ConfigUpdateListenerEventHandler");
  // On an error nothing is activated or saved, and the record stays as it is.
  if (args.error) {
    Log::Info("RemoteConfigManager:ConfigUpdateListenerEventHandler: Error occurred while listening: " +
              std::string(engine::sdk::ConfigUpdateErrorName(*args.error)));
    return;
  }
  Log::Info("RemoteConfigManager:ConfigUpdateListenerEventHandler: Updated keys: " +
            engine::LogText(Join(args.updatedKeys), 1000));
  engine::Ref<RemoteConfigManager> self(this);
  // The keys are copied into the callback because args is only a reference and may be gone when
  // activation finishes.
  engine::sdk::GetRemoteConfig().Activate([self, keys = args.updatedKeys](bool) {
    if (auto* manager = self.get()) manager->ApplyUpdatedKeys(keys);
  });
}

void RemoteConfigManager::ApplyUpdatedKeys(const std::vector<std::string>& keys) {
  const bool development = IsDevelopment();
  for (const auto& key : keys) {
    // A development build reads only its own prefixed keys, a production build never them;
    // without a prefix both builds read the same keys.
    bool prefixed = key.find(devPrefixKey) != std::string::npos;
    // With "dev_", the key "dev_coins" passes in a development build, where both flags are true,
    // and is skipped in production.
    if (!devPrefixKey.empty() && prefixed != development) continue;
    std::string fieldName = key;
    if (development) RemoveAll(fieldName, devPrefixKey);
    // The field is found by its bare name but the value is read under the full key, the name the
    // service knows. Keys that match no field are ignored.
    if (const auto* field = GameSettings::FindField(fieldName)) UpdateFieldValue(*field, key);
  }
  _gameSettings->SaveToPersistentData();
  Log::Info("RemoteConfigManager:ConfigUpdateListenerEventHandler: Update GameSettings values successfully");
}

}  // namespace Kova::Firebase::RemoteConfig
