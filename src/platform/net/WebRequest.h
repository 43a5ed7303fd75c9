// One HTTP(S) or file:// GET, run by libcurl on its own worker thread; the completion runs
// on the main thread at a MainQueue drain. Used by the internet check and remote config.
// Rule: keep the returned object alive while the answer matters; destroying it cancels the
// request and its completion is then never called.
//
//   request_ = engine::WebRequest::Get(url, 10.0, [this](const engine::WebRequest::Response& r) {
//     if (r.result == engine::WebRequest::Result::Success) Use(r.body);
//     request_.reset();   // releasing the request inside its own completion is fine
//   });
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <thread>

namespace engine {

class WebRequest {
 public:
  enum class Result {
    Success,
    ConnectionError,  // no answer: refused, unknown host, missing file, scheme not allowed, TLS
    ProtocolError,    // an HTTP answer with status 400 or more (the body is kept)
    Timeout,
  };
  struct Response {
    Result result = Result::ConnectionError;
    long statusCode = 0;  // 0 when no HTTP answer came (and for file://)
    std::string body;
    std::string error;  // empty on success
  };
  using Completion = std::function<void(const Response&)>;

  /// No answer the game asks for comes near this; a larger body (its decoded size, when the
  /// server compressed it) fails the request without being read further.
  static constexpr size_t kMaxBodyBytes = 1024 * 1024;
  static constexpr int kMaxRedirects = 5;

  /// Starts the request at once. Only http://, https:// and file:// (regular files only) are
  /// fetched; redirects are followed to http(s) only, at most kMaxRedirects, and never from
  /// https to http. `timeoutSeconds` <= 0 means no limit.
  static std::unique_ptr<WebRequest> Get(std::string url, double timeoutSeconds, Completion done);

  /// While held, new requests wait (their completion too) and start in the order they were
  /// made at ReleaseHeld: the app shell holds them until its first frame is on screen,
  /// which needs none of them. Main thread.
  static void HoldNewRequests();
  static void ReleaseHeld();

  /// Cancels a request still running (the worker stops within a few milliseconds).
  ~WebRequest();
  WebRequest(const WebRequest&) = delete;
  WebRequest& operator=(const WebRequest&) = delete;

  const std::string& Url() const { return url_; }
  /// True once the completion has run.
  bool IsDone() const;

 private:
  struct Shared;  // state shared with the worker and the queued completion
  WebRequest(std::string url, std::shared_ptr<Shared> shared);
  /// Starts the worker now, or keeps `start` for ReleaseHeld while requests are held.
  void Launch(std::function<void()> start);
  /// Takes a request destroyed while held off the waiting list.
  void ForgetHeld();

  std::string url_;
  std::shared_ptr<Shared> shared_;
  std::thread worker_;
  std::function<void()> heldStart_;  // set while waiting for ReleaseHeld
};

}  // namespace engine
