/*
 * A routine loops for the component's life, checking and then waiting; a check settles the flag at
 * once when there is no network, otherwise the answer to the one request held in request_ settles
 * it later.
 */
#include "startup/InternetConnectionCheck.h"

#include "platform/core/Log.h"
#include "platform/net/Reachability.h"

void InternetConnectionCheck::Start() { StartRoutine(CheckEvery()); }

engine::Routine InternetConnectionCheck::CheckEvery() {
  for (;;) {
    ConnectionCheck();
    co_await engine::WaitForSecondsRealtime{countdown};
  }
}

void InternetConnectionCheck::ConnectionCheck() {
  engine::Log::Info("InternetConnectionCheck: ConnectionCheck");
  if (engine::Reachability::Current() == engine::NetworkReachability::NotReachable) {
    // A probe still out from before the network went away would only tell an old story.
    request_.reset();
    hasConnection = false;
    engine::Log::Info("InternetConnectionCheck: no network");
    return;
  }
  // With a 5 s countdown and a 10 s timeout, a slow probe is still pending at the next check, so a
  // non-null request_ marks it as in flight.
  if (request_) return;
  request_ = engine::WebRequest::Get(uri, kProbeTimeoutSeconds,
                                     [this](const engine::WebRequest::Response& response) { OnAnswer(response); });
}

void InternetConnectionCheck::OnAnswer(const engine::WebRequest::Response& response) {
  hasConnection = response.result == engine::WebRequest::Result::Success;
  engine::Log::Info(hasConnection ? "InternetConnectionCheck: has internet connection"
                                  : "InternetConnectionCheck: no internet connection");
  // Without this reset, later checks would return early while a network is reported, and
  // hasConnection would keep this answer.
  request_.reset();
}
