// The remote-configuration service: defaults, fetch, activate, values by key with their
// source, and a live update listener. Used by RemoteConfigManager only. The local stand-in
// (LocalRemoteConfig.h) fetches a JSON object from the services file's address.
// Rule: every completion and listener call comes later than the call that asked for it
// (never inside it); values read as text and convert on request, and a conversion that
// does not fit answers nothing, so remote input is always type-checked by the reader.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Clock.h"

namespace engine::sdk {

enum class ValueSource { Static, Remote, Default };
/// "StaticValue", "RemoteValue", "DefaultValue".
std::string_view ValueSourceName(ValueSource source);

/// One configuration value as the service holds it: its text and where it came from.
struct ConfigValue {
  ValueSource source = ValueSource::Static;
  std::string text;

  const std::string& StringValue() const { return text; }
  /// A finite number written in full ("45", "-0.5", "1e3"); nothing otherwise.
  std::optional<double> DoubleValue() const;
  /// A whole number in the 64-bit range, digits only ("45", "-3"); nothing otherwise.
  std::optional<std::int64_t> LongValue() const;
  /// "true"/"1"/"yes"/"y"/"on" and "false"/"0"/"no"/"n"/"off"/"" in any case; nothing otherwise.
  std::optional<bool> BooleanValue() const;
  std::vector<std::uint8_t> ByteArrayValue() const { return {text.begin(), text.end()}; }
};

enum class LastFetchStatus { Success, Failure, Pending };
enum class FetchFailureReason { Invalid, Throttled, Error };
/// How a fetch or defaults task ended.
enum class TaskEnd { Completed, Faulted, Canceled };

struct ConfigInfo {
  LastFetchStatus lastFetchStatus = LastFetchStatus::Failure;
  FetchFailureReason lastFetchFailureReason = FetchFailureReason::Invalid;
  /// When a throttled fetch may be tried again.
  CalendarTime throttledEndTime{};
  /// When the last successful fetch ended.
  CalendarTime fetchTime{};
};

enum class ConfigUpdateError { Unavailable, MessageInvalid };
/// "ConfigUpdateUnavailable", "ConfigUpdateMessageInvalid".
std::string_view ConfigUpdateErrorName(ConfigUpdateError error);

/// What the live update listener receives: the changed keys, or an error.
struct ConfigUpdate {
  std::vector<std::string> updatedKeys;
  std::optional<ConfigUpdateError> error;
};

class RemoteConfig {
 public:
  using Done = std::function<void()>;
  using FetchDone = std::function<void(TaskEnd)>;
  using ActivateDone = std::function<void(bool activated)>;
  using UpdateListener = std::function<void(const ConfigUpdate&)>;

  virtual ~RemoteConfig() = default;

  /// Values answered (source Default) for keys the remote configuration does not set.
  virtual void SetDefaults(std::map<std::string, std::string> defaults, Done done) = 0;
  /// Asks the server unless a fetch younger than `cacheExpirationSeconds` exists. The outcome
  /// is in Info() when `done` runs (on any thread).
  virtual void Fetch(double cacheExpirationSeconds, FetchDone done) = 0;
  virtual ConfigInfo Info() const = 0;
  /// Makes the fetched values the ones GetValue answers. `done` runs on the main thread;
  /// `activated` is false when there was nothing new to activate.
  virtual void Activate(ActivateDone done) = 0;
  virtual ConfigValue GetValue(std::string_view key) const = 0;

  /// The listener runs (on any thread) when the server's configuration changes; the changed
  /// values are fetched and wait for Activate. Returns an id for RemoveUpdateListener.
  virtual int AddUpdateListener(UpdateListener listener) = 0;
  virtual void RemoveUpdateListener(int id) = 0;
};

}  // namespace engine::sdk
