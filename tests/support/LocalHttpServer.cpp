/*
 * Serves canned HTTP answers from a single thread built around poll. Serve accepts connections,
 * gathers each request until its blank line, then looks up the path through AnswerFor, which also
 * counts it. The test thread changes answers and reads counters under the same mutex. Stop wakes
 * the poll through a pipe and joins the thread before the listening socket is closed.
 */
#include "support/LocalHttpServer.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>
#include <vector>

namespace testing_support {

namespace {

// One open connection with the bytes received so far. `counted` marks a request already looked up,
// so a connection left unanswered is not counted again when more bytes come.
struct Client {
  int fd;
  std::string request;
  bool counted = false;
};

std::string ReasonPhrase(int status) {
  switch (status) {
    case 200: return "OK";
    case 204: return "No Content";
    case 301: return "Moved Permanently";
    case 302: return "Found";
    case 400: return "Bad Request";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 500: return "Internal Server Error";
    case 503: return "Service Unavailable";
    default: return "Status";
  }
}

// A send may take only part of the data, so it loops until all is out. MSG_NOSIGNAL turns a closed
// connection into an error instead of a SIGPIPE that would end the test program.
void SendAll(int fd, const std::string& data) {
  size_t sent = 0;
  while (sent < data.size()) {
    ssize_t n = ::send(fd, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;  // the client went away; nothing to tell it
    sent += static_cast<size_t>(n);
  }
}

// "GET /path?x HTTP/1.1" -> "/path?x"
std::string RequestTarget(const std::string& request) {
  // For "GET /a?x HTTP/1.1" the spaces are at 3 and 8, so 4 characters from index 4 give "/a?x".
  // Without two spaces the target is empty.
  size_t start = request.find(' ');
  size_t end = start == std::string::npos ? start : request.find(' ', start + 1);
  if (end == std::string::npos) return {};
  return request.substr(start + 1, end - start - 1);
}

// With no "?", find gives npos and substr keeps the whole target.
std::string PathOf(const std::string& target) { return target.substr(0, target.find('?')); }

}  // namespace

LocalHttpServer::LocalHttpServer() {
  listenFd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // Port 0 lets the system pick a free port; getsockname below then writes the chosen one into
  // `addr`.
  addr.sin_port = 0;
  socklen_t len = sizeof addr;
  if (listenFd_ < 0 || ::bind(listenFd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
      ::listen(listenFd_, 16) != 0 || ::getsockname(listenFd_, reinterpret_cast<sockaddr*>(&addr), &len) != 0 ||
      ::pipe2(wakeFds_, O_CLOEXEC) != 0)
    throw std::runtime_error("LocalHttpServer: cannot listen on 127.0.0.1");
  port_ = ntohs(addr.sin_port);
  // Started last, since Serve uses the listening socket and the wake pipe from its first round.
  thread_ = std::thread([this] { Serve(); });
}

LocalHttpServer::~LocalHttpServer() {
  // Must come before the pipe is closed, because the thread polls its read end until it is joined.
  Stop();
  for (int fd : wakeFds_)
    if (fd >= 0) ::close(fd);
}

std::string LocalHttpServer::Url(std::string_view path) const {
  return "http://127.0.0.1:" + std::to_string(port_) + std::string(path);
}

void LocalHttpServer::SetResponse(const std::string& path, int status, std::string body, std::string headers) {
  std::lock_guard lock(mutex_);
  // Replaces the whole entry, so a redirect set earlier for this path is dropped.
  answers_[path] = Answer{status, std::move(body), {}, std::move(headers)};
}

void LocalHttpServer::SetRedirect(const std::string& path, std::string location) {
  std::lock_guard lock(mutex_);
  answers_[path] = Answer{302, {}, std::move(location), {}};
}

void LocalHttpServer::SetNeverAnswer(bool never) {
  std::lock_guard lock(mutex_);
  neverAnswer_ = never;
}

int LocalHttpServer::RequestCount(std::string_view path) const {
  std::lock_guard lock(mutex_);
  auto it = counts_.find(path);
  return it == counts_.end() ? 0 : it->second;
}

int LocalHttpServer::TotalRequests() const {
  std::lock_guard lock(mutex_);
  int total = 0;
  for (auto& [path, n] : counts_) total += n;
  return total;
}

void LocalHttpServer::Stop() {
  // After the first Stop the thread is no longer joinable, so later calls, the destructor's
  // included, do nothing.
  if (!thread_.joinable()) return;
  char byte = 1;
  while (::write(wakeFds_[1], &byte, 1) < 0 && errno == EINTR) {
  }
  thread_.join();
  ::close(listenFd_);
  listenFd_ = -1;
}

LocalHttpServer::Answer LocalHttpServer::AnswerFor(const std::string& target) {
  std::lock_guard lock(mutex_);
  std::string path = PathOf(target);
  // Counted before the reply is sent, so a client that has its answer finds its request in
  // RequestCount. Unknown paths count too.
  ++counts_[path];
  auto it = answers_.find(path);
  return it == answers_.end() ? Answer{404, "not found", {}, {}} : it->second;
}

void LocalHttpServer::Serve() {
  std::vector<Client> clients;
  for (;;) {
    // The order matters: the wake pipe is entry 0, the listener entry 1, and client i is entry i +
    // 2.
    std::vector<pollfd> fds{{wakeFds_[0], POLLIN, 0}, {listenFd_, POLLIN, 0}};
    for (auto& c : clients) fds.push_back({c.fd, POLLIN, 0});
    if (::poll(fds.data(), fds.size(), -1) < 0) {
      if (errno == EINTR) continue;
      break;
    }
    if (fds[0].revents) break;
    std::vector<Client> open;
    for (size_t i = 0; i < clients.size(); ++i) {
      Client& c = clients[i];
      bool keep = true;
      if (fds[i + 2].revents) {
        char buf[4096];
        ssize_t n = ::recv(c.fd, buf, sizeof buf, 0);
        if (n <= 0) {
          keep = false;
        } else {
          c.request.append(buf, static_cast<size_t>(n));
        }
      }
      // Headers may arrive over several reads, so the whole buffer is searched each time. A
      // request body is not waited for.
      if (keep && !c.counted && c.request.find("\r\n\r\n") != std::string::npos) {
        c.counted = true;
        Answer answer = AnswerFor(RequestTarget(c.request));
        bool silent;
        {
          // Held just for the copy, so that a slow send does not block the test's calls.
          std::lock_guard lock(mutex_);
          silent = neverAnswer_;
        }
        if (!silent) {
          SendAll(c.fd,
                  "HTTP/1.1 " + std::to_string(answer.status) + " " + ReasonPhrase(answer.status) +
                      (answer.location.empty() ? "" : "\r\nLocation: " + answer.location) + answer.headers +
                      "\r\nContent-Type: text/plain\r\nContent-Length: " + std::to_string(answer.body.size()) +
                      "\r\nConnection: close\r\n\r\n" + answer.body);
          keep = false;
        }
      }
      if (keep)
        open.push_back(std::move(c));
      else
        ::close(c.fd);
    }
    clients = std::move(open);
    // Accepted last: the new client has no entry in this round's poll list.
    if (fds[1].revents & POLLIN) {
      // Takes one connection per round; others still waiting make the next poll return at once.
      int fd = ::accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC);
      if (fd >= 0) clients.push_back({fd, {}});
    }
  }
  // Clients held without an answer are let go here, when the loop ends.
  for (auto& c : clients) ::close(c.fd);
}

}  // namespace testing_support
