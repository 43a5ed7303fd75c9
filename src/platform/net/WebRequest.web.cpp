#include "platform/net/WebRequest.h"

#include <emscripten.h>
#include <emscripten/fetch.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "platform/core/MainQueue.h"

// In a browser the request is the page's own fetch: the browser follows redirects (never
// from https to plain http), decodes compressed answers and refuses what the page may not
// read. Its callbacks come on the page's thread, between frames.

namespace engine {

namespace {

struct FetchState {
  WebRequest::Completion done;
  emscripten_fetch_t* fetch = nullptr;  // while the browser runs it
  bool cancelled = false;
  bool finished = false;
  double startedMs = 0;
  double timeoutSeconds = 0;
};

bool StartsWith(const std::string& url, std::string_view scheme) {
  return url.size() > scheme.size() && std::equal(scheme.begin(), scheme.end(), url.begin(), [](char a, char b) {
           return a == std::tolower(static_cast<unsigned char>(b));
         });
}

WebRequest::Response ResponseOf(const emscripten_fetch_t& f, const FetchState& shared) {
  WebRequest::Response r;
  r.statusCode = f.status;
  if (f.status == 0) {
    const bool late = shared.timeoutSeconds > 0 && emscripten_get_now() - shared.startedMs >= shared.timeoutSeconds * 1000;
    r.result = late ? WebRequest::Result::Timeout : WebRequest::Result::ConnectionError;
    r.error = late ? "no answer in time" : "no answer (the server could not be reached or refused the page)";
    return r;
  }
  if (f.numBytes > WebRequest::kMaxBodyBytes) {
    r.result = WebRequest::Result::ConnectionError;
    r.error = "the answer is larger than " + std::to_string(WebRequest::kMaxBodyBytes / 1024) + " KiB; not read further";
    return r;
  }
  r.body.assign(f.data, static_cast<size_t>(f.numBytes));
  if (f.status >= 400) {
    r.result = WebRequest::Result::ProtocolError;
    r.error = "HTTP " + std::to_string(f.status);
  } else {
    r.result = WebRequest::Result::Success;
  }
  return r;
}

void Deliver(std::shared_ptr<FetchState> shared, WebRequest::Response response) {
  MainQueue::Post([shared, response = std::move(response)] {
    if (shared->cancelled) return;
    shared->finished = true;
    // Moved out first: the completion may destroy the request, which clears `done`.
    WebRequest::Completion done = std::move(shared->done);
    if (done) done(response);
  });
}

// Success or failure, once per fetch; also from inside emscripten_fetch_close when the
// request is cancelled in flight (the destructor has then let go of the fetch already).
void Finished(emscripten_fetch_t* f) {
  std::unique_ptr<std::shared_ptr<FetchState>> owner(static_cast<std::shared_ptr<FetchState>*>(f->userData));
  std::shared_ptr<FetchState> shared = *owner;
  if (!shared->fetch) return;
  shared->fetch = nullptr;
  WebRequest::Response response = ResponseOf(*f, *shared);
  emscripten_fetch_close(f);
  if (!shared->cancelled) Deliver(shared, std::move(response));
}

void Start(const std::shared_ptr<FetchState>& shared, const std::string& url) {
  if (!StartsWith(url, "http://") && !StartsWith(url, "https://")) {
    Deliver(shared, {WebRequest::Result::ConnectionError, 0, {}, "a page fetches http and https addresses only"});
    return;
  }
  emscripten_fetch_attr_t attr;
  emscripten_fetch_attr_init(&attr);
  std::strcpy(attr.requestMethod, "GET");
  attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
  attr.onsuccess = Finished;
  attr.onerror = Finished;
  if (shared->timeoutSeconds > 0) attr.timeoutMSecs = static_cast<unsigned long>(shared->timeoutSeconds * 1000.0 + 0.5);
  attr.userData = new std::shared_ptr<FetchState>(shared);
  shared->startedMs = emscripten_get_now();
  shared->fetch = emscripten_fetch(&attr, url.c_str());
}

}  // namespace

struct WebRequest::Shared : FetchState {};

std::unique_ptr<WebRequest> WebRequest::Get(std::string url, double timeoutSeconds, Completion done) {
  auto shared = std::make_shared<Shared>();
  shared->done = std::move(done);
  shared->timeoutSeconds = timeoutSeconds;
  std::unique_ptr<WebRequest> request(new WebRequest(url, shared));
  request->Launch([shared, url] { Start(shared, url); });
  return request;
}

WebRequest::~WebRequest() {
  ForgetHeld();
  shared_->cancelled = true;
  shared_->done = nullptr;
  if (emscripten_fetch_t* f = std::exchange(shared_->fetch, nullptr)) emscripten_fetch_close(f);
}

bool WebRequest::IsDone() const { return shared_->finished; }

}  // namespace engine
