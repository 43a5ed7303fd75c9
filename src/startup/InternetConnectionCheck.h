// Keeps `hasConnection`: whether the internet answered the last probe, a GET of `uri`
// sent on the first frame and then every `countdown` seconds. Read by the screen flow to
// choose between its no-video and no-internet popups. Rule: while the device reports no
// network (or is forced offline by the services file) nothing is sent at all.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "framework/ComponentSingleton.h"
#include "platform/net/Reachability.h"
#include "platform/net/WebRequest.h"

class InternetConnectionCheck : public ComponentSingleton<InternetConnectionCheck> {
 public:
  /// Answers 204 with an empty body, over HTTPS, from servers built to be probed.
  static constexpr std::string_view kDefaultUri = "https://www.gstatic.com/generate_204";
  /// A probe unanswered this long counts as no connection.
  static constexpr double kProbeTimeoutSeconds = 10;

  /// Seconds of real time between checks.
  float countdown = 5;
  /// The address requested to prove the connection (the platform may name its own).
  std::string uri{engine::Reachability::ProbeAddress(kDefaultUri)};
  /// Result of the last check. Changed only by the checks.
  bool hasConnection = false;

  /// One check. While a probe is still out, it answers for this check too.
  void ConnectionCheck();

  void Start() override;

 protected:
  engine::Routine Loader() override { co_return; }

 private:
  engine::Routine CheckEvery();
  void OnAnswer(const engine::WebRequest::Response& response);

  std::unique_ptr<engine::WebRequest> request_;
};
