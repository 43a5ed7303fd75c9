// A tiny HTTP/1.1 server on 127.0.0.1 for tests of web requests and remote config: one
// thread, an ephemeral port, canned answers by path, a request counter. Each answer closes
// its connection. Rule: set the answers before the code under test asks.
//
//   testing_support::LocalHttpServer server;
//   server.SetResponse("/config.json", 200, R"({"a":1})");
//   Fetch(server.Url("/config.json"));
//   EXPECT_EQ(server.RequestCount("/config.json"), 1);
#pragma once

#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

namespace testing_support {

class LocalHttpServer {
 public:
  /// Listens at once on a free port of 127.0.0.1.
  LocalHttpServer();
  /// Stops and closes every connection.
  ~LocalHttpServer();
  LocalHttpServer(const LocalHttpServer&) = delete;
  LocalHttpServer& operator=(const LocalHttpServer&) = delete;

  int Port() const { return port_; }
  /// "http://127.0.0.1:<port>" followed by `path` (which starts with "/").
  std::string Url(std::string_view path) const;

  /// The answer for requests whose path (the part before any "?") is `path`. Paths without
  /// an answer get 404 "not found". `headers` are sent as they are ("\r\nName: value" each).
  void SetResponse(const std::string& path, int status, std::string body, std::string headers = {});
  /// Answers `path` with 302 and a Location header.
  void SetRedirect(const std::string& path, std::string location);
  /// While set, requests are read and counted but never answered: the client waits until
  /// its own timeout (or until the server stops).
  void SetNeverAnswer(bool never);

  /// Requests received so far for `path`, or for every path.
  int RequestCount(std::string_view path) const;
  int TotalRequests() const;

  /// Stops listening; afterwards connections to Port() are refused. Idempotent.
  void Stop();

 private:
  struct Answer {
    int status;
    std::string body;
    std::string location;
    std::string headers;
  };
  void Serve();
  Answer AnswerFor(const std::string& target);

  int listenFd_ = -1;
  int wakeFds_[2] = {-1, -1};  // Stop() writes to [1] to end the poll loop
  int port_ = 0;
  mutable std::mutex mutex_;
  std::map<std::string, Answer, std::less<>> answers_;
  std::map<std::string, int, std::less<>> counts_;
  bool neverAnswer_ = false;
  std::thread thread_;
};

}  // namespace testing_support
