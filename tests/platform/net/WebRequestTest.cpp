/*
 * Runs HTTP and file requests, mostly against a local server, and checks the result, status, body
 * and error text handed to the completion. A transfer runs on a worker thread, its completion is
 * queued on MainQueue, and the callback runs when the test thread drains that queue, which is why
 * the tests wait in DrainUntil. The returned handle owns the request: resetting it cancels the
 * transfer and any completion that has not run yet. Holding new requests is process-wide state, so
 * it has to be paired with a release.
 */
#include "platform/net/WebRequest.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <functional>
#include <optional>
#include <thread>
#include <vector>

#include "platform/ScratchDir.h"
#include "platform/core/MainQueue.h"
#include "support/LocalHttpServer.h"

using engine::MainQueue;
using engine::WebRequest;
using testing_support::LocalHttpServer;

namespace {

// Drains the main queue (as the frame loop would) until `done` holds; the wait is bounded
// and polls a real worker thread.
bool DrainUntil(const std::function<bool()>& done, std::chrono::seconds limit = std::chrono::seconds(10)) {
  auto deadline = std::chrono::steady_clock::now() + limit;
  while (std::chrono::steady_clock::now() < deadline) {
    // Draining comes before the check because the condition usually becomes true through a
    // callback that runs inside Drain.
    MainQueue::Drain();
    if (done()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return false;
}

// The callback writes to a local by reference. The request is declared after that local and so is
// destroyed first, which cancels a late completion before its target disappears.
std::optional<WebRequest::Response> Fetch(const std::string& url, double timeoutSeconds = 5.0) {
  std::optional<WebRequest::Response> response;
  auto request = WebRequest::Get(url, timeoutSeconds, [&](const WebRequest::Response& r) { response = r; });
  // Running out of time records a failure but still returns, with an empty optional, so callers
  // must assert has_value before using the result.
  if (!DrainUntil([&] { return response.has_value(); })) ADD_FAILURE() << "no completion for " << url;
  EXPECT_TRUE(request->IsDone());
  return response;
}

// A port where nothing listens: bound but not listening, so no other test can take it and
// a connection is refused.
class ClosedPort {
 public:
  ClosedPort() {
    fd_ = socket(AF_INET, SOCK_STREAM, 0);
    // The zeroed address leaves the port at 0, which asks the kernel to pick a free one;
    // getsockname then reads back which it chose.
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof addr;
    bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len);
    port_ = ntohs(addr.sin_port);
  }
  // The socket stays open for the object's whole life, since closing it would free the port for
  // others.
  ~ClosedPort() { close(fd_); }
  std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/config.json"; }

 private:
  int fd_ = -1;
  int port_ = 0;
};

// In this table a status of 0 means no HTTP status was received, as for a file or a refused
// connection. The error is matched by a fragment, so the rest of its wording may change.
struct OutcomeCase {
  std::string name;
  std::string url;
  WebRequest::Result result;
  long status;
  std::string body;
  std::string errorFragment;  // empty: the error text must be empty
};

TEST(WebRequestTest, OutcomesOfRequests) {
  LocalHttpServer server;
  // 1 << 20 is 1,048,576 bytes, exactly the 1024 KiB cap. This body must pass, while the one for
  // /too-big, a single byte longer, must fail.
  const std::string big(1 << 20, 'b');
  server.SetResponse("/config.json", 200, R"({"inter_ad_countdown":30})");
  server.SetResponse("/big", 200, big);
  server.SetResponse("/broken", 500, "oops");
  server.SetRedirect("/moved", server.Url("/config.json"));
  server.SetRedirect("/to-file", "file:///etc/passwd");
  server.SetResponse("/too-big", 200, big + "b");
  std::ifstream bomb(std::string(PINAFORE_TEST_FIXTURES) + "/net/zeros-4MiB.gz", std::ios::binary);
  // The gzip header makes the client decode the body, so this case checks that the cap counts
  // decoded bytes.
  server.SetResponse("/bomb", 200, std::string(std::istreambuf_iterator<char>(bomb), {}), "\r\nContent-Encoding: gzip");
  // The chain runs from /hop0 to /hop6. Starting at /hop1 takes five redirects, and starting at
  // /hop0 takes six, one more than is followed.
  for (int i = 0; i < 6; ++i) server.SetRedirect("/hop" + std::to_string(i), server.Url("/hop" + std::to_string(i + 1)));
  server.SetResponse("/hop6", 200, "far");
  ClosedPort closed;
  ScratchDir dir;
  // The temporary stream is destroyed at the end of this statement, which flushes and closes the
  // file before it is requested.
  std::ofstream(dir / "remote.json") << R"({"a":1})";
  const std::string fileUrl = "file://" + (dir / "remote.json").string();

  // A ProtocolError keeps the server's status and body. A ConnectionError delivers an empty body
  // even if a status had already arrived, such as 200 for a body over the cap.
  const std::vector<OutcomeCase> cases = {
      {"ok", server.Url("/config.json"), WebRequest::Result::Success, 200, R"({"inter_ad_countdown":30})", ""},
      {"query string", server.Url("/config.json?v=2"), WebRequest::Result::Success, 200,
       R"({"inter_ad_countdown":30})", ""},
      {"large body", server.Url("/big"), WebRequest::Result::Success, 200, big, ""},
      {"not found keeps the body", server.Url("/nothing"), WebRequest::Result::ProtocolError, 404, "not found",
       "404"},
      {"server error", server.Url("/broken"), WebRequest::Result::ProtocolError, 500, "oops", "500"},
      {"redirect to http is followed", server.Url("/moved"), WebRequest::Result::Success, 200,
       R"({"inter_ad_countdown":30})", ""},
      {"redirect to file is refused", server.Url("/to-file"), WebRequest::Result::ConnectionError, 302, "", "file"},
      {"server down", closed.Url(), WebRequest::Result::ConnectionError, 0, "", "127.0.0.1"},
      {"file", fileUrl, WebRequest::Result::Success, 0, R"({"a":1})", ""},
      {"missing file", "file://" + (dir / "absent.json").string(), WebRequest::Result::ConnectionError, 0, "",
       "absent.json"},
      {"body over the cap", server.Url("/too-big"), WebRequest::Result::ConnectionError, 200, "", "larger than 1024 KiB"},
      {"decoded body over the cap", server.Url("/bomb"), WebRequest::Result::ConnectionError, 200, "",
       "larger than 1024 KiB"},
      {"five redirects are followed", server.Url("/hop1"), WebRequest::Result::Success, 200, "far", ""},
      {"six are not", server.Url("/hop0"), WebRequest::Result::ConnectionError, 302, "", "redirect"},
      {"a device file is refused", "file:///dev/zero", WebRequest::Result::ConnectionError, 0, "", "regular files"},
      {"a folder is refused", "file://" + dir.path().string(), WebRequest::Result::ConnectionError, 0, "",
       "regular files"},
      {"ftp refused", "ftp://127.0.0.1:" + std::to_string(server.Port()) + "/x", WebRequest::Result::ConnectionError,
       0, "", "ftp"},
      {"gopher refused", "gopher://127.0.0.1:" + std::to_string(server.Port()) + "/x",
       WebRequest::Result::ConnectionError, 0, "", "gopher"},
      {"dict refused", "dict://127.0.0.1:" + std::to_string(server.Port()) + "/x",
       WebRequest::Result::ConnectionError, 0, "", "dict"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one server, so only the change in its count says anything about the current
    // case.
    int before = server.TotalRequests();
    auto r = Fetch(c.url);
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(r->result, c.result);
    EXPECT_EQ(r->statusCode, c.status);
    // Compared inside EXPECT_TRUE so that a mismatch prints the size and not a megabyte of text.
    EXPECT_TRUE(r->body == c.body) << "body of " << r->body.size() << " bytes";
    if (c.errorFragment.empty()) {
      EXPECT_EQ(r->error, "");
    } else {
      EXPECT_NE(r->error.find(c.errorFragment), std::string::npos) << r->error;
    }
    // This leaves the ftp, gopher and dict cases, whose URLs point at the live server's port. The
    // refused redirect is excluded because its first request does reach the server, and the names
    // starting with "a " are file URLs.
    if (c.name.ends_with("refused") && c.name.starts_with("redirect") == false && !c.name.starts_with("a ")) {
      EXPECT_EQ(server.TotalRequests(), before) << "nothing reached the server";
    }
  }
}

TEST(WebRequestTest, ServerThatNeverAnswersTimesOut) {
  LocalHttpServer server;
  server.SetNeverAnswer(true);
  // The half-second limit is far below the ten seconds of DrainUntil, so the request's own timeout
  // ends the wait.
  auto r = Fetch(server.Url("/config.json"), 0.5);
  ASSERT_TRUE(r.has_value());
  EXPECT_EQ(r->result, WebRequest::Result::Timeout);
  EXPECT_EQ(r->statusCode, 0);
  EXPECT_FALSE(r->error.empty());
  // One request arrived, so the time ran out waiting for the answer, not while connecting, and
  // nothing was sent a second time.
  EXPECT_EQ(server.RequestCount("/config.json"), 1);
}

TEST(WebRequestTest, CompletionRunsOnTheDrainingThreadOnly) {
  LocalHttpServer server;
  server.SetResponse("/a", 200, "x");
  std::optional<std::thread::id> calledOn;
  // The optional is written without a lock, which is sound only because the callback runs inside
  // Drain on this same thread.
  auto request = WebRequest::Get(server.Url("/a"), 5.0, [&](const WebRequest::Response&) {
    calledOn = std::this_thread::get_id();
  });
  ASSERT_TRUE(DrainUntil([&] { return calledOn.has_value(); }));
  EXPECT_EQ(*calledOn, std::this_thread::get_id());
}

TEST(WebRequestTest, DestroyedRequestNeverCallsBack) {
  LocalHttpServer server;
  server.SetNeverAnswer(true);
  bool called = false;
  auto request = WebRequest::Get(server.Url("/slow"), 0, [&](const WebRequest::Response&) { called = true; });
  // Wait until the worker is inside the transfer, then cancel it there.
  ASSERT_TRUE(DrainUntil([&] { return server.RequestCount("/slow") == 1; }));
  // The server will not answer, so the reset has to break off the transfer instead of waiting for
  // it to end.
  request.reset();

  // A request that finished but whose completion is still queued is cancelled too. The
  // queue is not drained while waiting; the destructor joins the worker, so by then the
  // completion was either queued or never will be.
  server.SetNeverAnswer(false);
  server.SetResponse("/fast", 200, "x");
  auto finished = WebRequest::Get(server.Url("/fast"), 5.0, [&](const WebRequest::Response&) { called = true; });
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (server.RequestCount("/fast") == 0 && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  finished.reset();
  // Draining after the reset gives a completion left in the queue its chance to run, which the
  // check would then see.
  MainQueue::Drain();
  EXPECT_FALSE(called);
}

TEST(WebRequestTest, CompletionMayReleaseItsOwnRequest) {
  LocalHttpServer server;
  server.SetResponse("/a", 200, "x");
  std::unique_ptr<WebRequest> request;
  std::string body;
  // The assignment finishes before the callback can run, because that happens only in a later
  // Drain. The callback can therefore rely on the pointer being set.
  request = WebRequest::Get(server.Url("/a"), 5.0, [&](const WebRequest::Response& r) {
    // The request is destroyed while its own callback is running. The callback's captures and the
    // response are used afterwards, so neither may die with the request.
    request.reset();
    body = r.body;  // the response outlives the request that delivered it
  });
  ASSERT_TRUE(DrainUntil([&] { return request == nullptr; }));
  EXPECT_EQ(body, "x");
}

TEST(WebRequestTest, ConcurrentRequestsEachGetTheirOwnAnswer) {
  LocalHttpServer server;
  std::vector<std::unique_ptr<WebRequest>> requests;
  // Sized up front, because the callbacks index into it in whatever order the answers arrive.
  std::vector<std::string> bodies(8);
  for (int i = 0; i < 8; ++i) {
    std::string path = "/r" + std::to_string(i);
    server.SetResponse(path, 200, "answer " + std::to_string(i));
    requests.push_back(
        WebRequest::Get(server.Url(path), 5.0, [&bodies, i](const WebRequest::Response& r) { bodies[i] = r.body; }));
  }
  // The bodies are read right after this wait, so IsDone must not turn true before the callback
  // has run.
  ASSERT_TRUE(DrainUntil([&] {
    for (auto& r : requests)
      if (!r->IsDone()) return false;
    return true;
  }));
  for (int i = 0; i < 8; ++i) EXPECT_EQ(bodies[i], "answer " + std::to_string(i));
  EXPECT_EQ(server.TotalRequests(), 8);
}

}  // namespace

// The app shell holds requests until its first frame is on screen: nothing reaches the
// server while held, a request dropped meanwhile never goes out, the rest go at release.
TEST(WebRequestTest, HeldRequestsStartAtReleaseAndDroppedOnesNever) {
  LocalHttpServer server;
  // Each body is its own path, so the collected bodies show which requests completed.
  for (const char* path : {"/a", "/b", "/c"}) server.SetResponse(path, 200, path);
  WebRequest::HoldNewRequests();
  std::vector<std::string> bodies;
  auto keep = [&](const WebRequest::Response& r) { bodies.push_back(r.body); };
  auto a = WebRequest::Get(server.Url("/a"), 5.0, keep);
  auto b = WebRequest::Get(server.Url("/b"), 5.0, keep);
  auto c = WebRequest::Get(server.Url("/c"), 5.0, keep);
  // Dropped while still held, so it must be forgotten and not started at release.
  b.reset();
  MainQueue::Drain();
  EXPECT_EQ(server.RequestCount("/a") + server.RequestCount("/c"), 0);
  // Besides starting the two remaining requests, this ends the hold for later tests in the
  // process.
  WebRequest::ReleaseHeld();
  ASSERT_TRUE(DrainUntil([&] { return a->IsDone() && c->IsDone(); }));
  // The two transfers may finish in either order, so the bodies are sorted before comparing.
  std::sort(bodies.begin(), bodies.end());
  EXPECT_EQ(bodies, (std::vector<std::string>{"/a", "/c"}));
  EXPECT_EQ(server.RequestCount("/b"), 0);
}
