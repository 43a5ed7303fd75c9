// Talks to the remote-configuration service: registers the settings record's values as
// defaults, fetches once at start-up, writes every remotely set value into GameSettings by
// field name (keys behind devPrefixKey in development builds), saves "GameSettings.json"
// and announces the outcome; later live updates are applied the same way, silently.
// Placed in the start-up scene; starts when "OnFirebaseAvailable" arrives. Main thread only:
// the service's callbacks are handed to the main thread before they touch anything.
#pragma once

#include <string>
#include <string_view>

#include "framework/GameSettings.h"
#include "framework/NotificationHandlers.h"
#include "framework/SingletonComponent.h"
#include "platform/sdk/RemoteConfig.h"
#include "services/firebase/IFirebaseObserver.h"

namespace Kova::Firebase::RemoteConfig {

class RemoteConfigManager : public Utilities::SingletonComponent<RemoteConfigManager>,
                            public Utilities::HandlerHost,
                            public IFirebaseObserver {
 public:
  /// Prefix of the keys a development build reads (a scene setting).
  std::string devPrefixKey = "dev_";

  void OnEnable() override;
  void OnFirebaseAvailable(const Utilities::Notification& notification) override;
  bool CallHandler(std::string_view handler, const Utilities::Notification& notification) override;

  void InitializeRemoteConfig();
  void FetchDataAsync();
  void FetchComplete(engine::sdk::TaskEnd fetchTask);
  void ParseData();
  /// Writes the remote value of `remoteFieldName` into `field` when the service says it came
  /// from the remote configuration. A value that does not convert to the field's type (or a
  /// whole number outside 32 bits for an Int32 field) leaves the field as it is, with a warning.
  void UpdateFieldValue(const GameSettingsField& field, const std::string& remoteFieldName);
  void ConfigUpdateListenerEventHandler(const engine::sdk::ConfigUpdate& args);

 protected:
  void OnAwake() override;
  void OnDestroy() override;

 private:
  std::string KeyPrefix() const;
  bool IsDevelopment() const;
  void ApplyUpdatedKeys(const std::vector<std::string>& keys);
  void OnFetchActivated();

  /// The settings asset lives for the whole run; taken when shown.
  GameSettings* _gameSettings = nullptr;
  int listenerId_ = 0;
};

}  // namespace Kova::Firebase::RemoteConfig
