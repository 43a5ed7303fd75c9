// The desktop stand-in of the remote-configuration service: the configuration is one JSON
// object of key → value at an http://, https:// or file:// address (the services file's
// remote_config.url), fetched through WebRequest. Fetched values wait apart until Activate;
// fetches closer together than the minimum interval are throttled; while a live update
// listener is registered the address is polled and changed keys are reported.
// Rule: main thread only (it reads the engine's clocks and runs WebRequest completions).
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/net/WebRequest.h"
#include "platform/sdk/RemoteConfig.h"

namespace engine::sdk {

class LocalRemoteConfig : public RemoteConfig {
 public:
  struct Settings {
    std::string url;  // empty: every fetch fails and the game keeps its built-in settings
    double pollSeconds = 60;          // <= 0: no live updates
    double minFetchIntervalSeconds = 0;
    double timeoutSeconds = 10;
  };

  explicit LocalRemoteConfig(Settings settings);
  ~LocalRemoteConfig() override;

  void SetDefaults(std::map<std::string, std::string> defaults, Done done) override;
  void Fetch(double cacheExpirationSeconds, FetchDone done) override;
  ConfigInfo Info() const override { return info_; }
  void Activate(ActivateDone done) override;
  ConfigValue GetValue(std::string_view key) const override;
  int AddUpdateListener(UpdateListener listener) override;
  void RemoveUpdateListener(int id) override;
  /// True while a live-update poll waits for its answer.
  bool PollInFlight() const { return poll_ != nullptr; }

  /// Parses a configuration text: a JSON object whose values become their text (strings as
  /// they are, other values as JSON). Nothing, with `error` set, for anything else.
  using Values = std::map<std::string, std::string, std::less<>>;
  static std::optional<Values> ParseValues(std::string_view body, std::string& error);

 private:
  void FinishFetch(const WebRequest::Response& response, const FetchDone& done);
  void Fail(FetchFailureReason reason, FetchDone done);
  void Tick();
  void StartPoll();
  void FinishPoll(const WebRequest::Response& response);
  void Notify(const ConfigUpdate& update);
  void SetHook(bool on);

  Settings settings_;
  ConfigInfo info_;
  Values defaults_;
  Values active_;
  std::optional<Values> fetched_;  // fetched and not yet activated
  Values known_;                   // what the server answered last; live updates compare with it
  std::optional<double> lastFetchStart_;
  std::optional<double> lastSuccess_;
  std::unique_ptr<WebRequest> fetch_;
  std::unique_ptr<WebRequest> poll_;
  double lastPoll_ = 0;
  bool pollFailing_ = false;
  std::map<int, UpdateListener> listeners_;
  int nextListener_ = 1;
  int hook_ = 0;
  void* hookEngine_ = nullptr;  // the engine the hook was added to (removed only from it)
};

}  // namespace engine::sdk
