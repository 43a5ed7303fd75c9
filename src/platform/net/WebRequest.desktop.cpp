#include "platform/net/WebRequest.h"

#include <curl/curl.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <filesystem>
#include <mutex>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/core/MainQueue.h"

namespace engine {

struct WebRequest::Shared {
  std::mutex mutex;
  Completion done;
  bool cancelled = false;
  bool finished = false;
  std::atomic<bool> abort{false};
  CURLM* multi = nullptr;  // set while the worker runs the transfer, for the destructor's wake-up
};

namespace {

void InitCurlOnce() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// The body as it arrives (decoded, when the server compressed it), stopped at the cap.
struct Body {
  std::string bytes;
  bool tooLarge = false;
};

size_t AppendBody(char* data, size_t size, size_t count, void* target) {
  auto& body = *static_cast<Body*>(target);
  const size_t n = size * count;
  if (body.bytes.size() + n > WebRequest::kMaxBodyBytes) {
    body.tooLarge = true;
    return 0;  // curl stops the transfer: nothing more is read
  }
  body.bytes.append(data, n);
  return n;
}

bool IsFileUrl(const std::string& url) {
  return url.size() >= 7 && std::equal(url.begin(), url.begin() + 7, "file://", [](char a, char b) {
           return std::tolower(static_cast<unsigned char>(a)) == b;
         });
}

// file:// serves tests and local set-ups: a pipe or a device (file:///dev/zero) never ends.
// A missing file is left to curl, which names it.
bool NamesSomethingElseThanAFile(const std::string& url) {
  CURLU* parsed = curl_url();
  char* path = nullptr;
  bool other = false;
  if (parsed && curl_url_set(parsed, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK &&
      curl_url_get(parsed, CURLUPART_PATH, &path, CURLU_URLDECODE) == CURLUE_OK) {
    std::error_code ec;
    const auto status = std::filesystem::status(path, ec);
    other = std::filesystem::exists(status) && !std::filesystem::is_regular_file(status);
  }
  curl_free(path);
  curl_url_cleanup(parsed);
  return other;
}

bool IsHttpsUrl(const std::string& url) {
  return url.size() >= 8 && std::equal(url.begin(), url.begin() + 8, "https://", [](char a, char b) {
           return std::tolower(static_cast<unsigned char>(a)) == b;
         });
}

void Configure(CURL* easy, const std::string& url, double timeoutSeconds, Body& body, char* errorBuffer) {
  curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
  // Anything else (ftp, gopher, smb, dict, ...) is refused before a byte is sent, and a
  // server cannot redirect us onto the player's own files, nor from https to plain http.
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https,file");
  curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, IsHttpsUrl(url) ? "https" : "http,https");
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(easy, CURLOPT_MAXREDIRS, static_cast<long>(WebRequest::kMaxRedirects));
  // An announced length over the cap is refused before the body comes.
  curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(WebRequest::kMaxBodyBytes));
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  // Without it, cancelling during a slow DNS look-up waits for the look-up to end, and the
  // destructor (on the main thread) would freeze the game meanwhile.
  curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
  curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, AppendBody);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, &body);
  curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, errorBuffer);
  if (timeoutSeconds > 0)
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(timeoutSeconds * 1000.0 + 0.5));
}

WebRequest::Response MakeResponse(CURL* easy, CURLcode code, Body body, const char* errorBuffer) {
  WebRequest::Response r;
  curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &r.statusCode);
  if (body.tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
    r.result = WebRequest::Result::ConnectionError;
    r.error = "the answer is larger than " + std::to_string(WebRequest::kMaxBodyBytes / 1024) + " KiB; not read further";
    return r;
  }
  r.body = std::move(body.bytes);
  if (code == CURLE_OK && r.statusCode >= 400) {
    r.result = WebRequest::Result::ProtocolError;
    r.error = "HTTP " + std::to_string(r.statusCode);
  } else if (code == CURLE_OK) {
    r.result = WebRequest::Result::Success;
  } else {
    r.result = code == CURLE_OPERATION_TIMEDOUT ? WebRequest::Result::Timeout : WebRequest::Result::ConnectionError;
    r.error = *errorBuffer ? errorBuffer : curl_easy_strerror(code);
  }
  return r;
}

// Runs the transfer on the worker thread; returns false when the request was cancelled.
bool Transfer(const std::string& url, double timeoutSeconds, std::atomic<bool>& abort,
              const std::function<void(CURLM*)>& publishMulti, WebRequest::Response& out) {
  if (IsFileUrl(url) && NamesSomethingElseThanAFile(url)) {
    out = WebRequest::Response{WebRequest::Result::ConnectionError, 0, {}, "file:// reads regular files only"};
    return true;
  }
  Body body;
  char errorBuffer[CURL_ERROR_SIZE] = {};
  CURL* easy = curl_easy_init();
  CURLM* multi = curl_multi_init();
  if (!easy || !multi) {
    curl_easy_cleanup(easy);
    curl_multi_cleanup(multi);
    out = WebRequest::Response{WebRequest::Result::ConnectionError, 0, {}, "out of memory"};
    return true;
  }
  Configure(easy, url, timeoutSeconds, body, errorBuffer);
  curl_multi_add_handle(multi, easy);
  publishMulti(multi);
  CURLcode code = CURLE_FAILED_INIT;
  for (int running = 1; running && !abort.load();) {
    if (curl_multi_perform(multi, &running) != CURLM_OK) break;
    // The destructor's curl_multi_wakeup ends this wait at once.
    if (running) curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
  }
  int left = 0;
  while (CURLMsg* msg = curl_multi_info_read(multi, &left))
    if (msg->msg == CURLMSG_DONE) code = msg->data.result;
  publishMulti(nullptr);
  bool finished = !abort.load();
  if (finished) out = MakeResponse(easy, code, std::move(body), errorBuffer);
  curl_multi_remove_handle(multi, easy);
  curl_easy_cleanup(easy);
  curl_multi_cleanup(multi);
  return finished;
}

}  // namespace

std::unique_ptr<WebRequest> WebRequest::Get(std::string url, double timeoutSeconds, Completion done) {
  auto shared = std::make_shared<Shared>();
  shared->done = std::move(done);
  std::unique_ptr<WebRequest> request(new WebRequest(url, shared));

  auto deliver = [shared](Response response) {
    MainQueue::Post([shared, response = std::move(response)] {
      Completion done;
      {
        std::lock_guard lock(shared->mutex);
        if (shared->cancelled) return;
        shared->finished = true;
        // Moved out first: the completion may destroy the request, which clears `done`.
        done = std::move(shared->done);
      }
      if (done) done(response);
    });
  };
  auto work = [shared, url, timeoutSeconds, deliver] {
    auto publish = [&shared](CURLM* multi) {
      std::lock_guard lock(shared->mutex);
      shared->multi = multi;
    };
    Response response;
    if (Transfer(url, timeoutSeconds, shared->abort, publish, response)) deliver(std::move(response));
  };
  request->Launch([worker = &request->worker_, work, deliver] {
    InitCurlOnce();
    try {
      *worker = std::thread(work);
    } catch (const std::system_error& e) {
      deliver(Response{Result::ConnectionError, 0, {}, std::string("could not start the request: ") + e.what()});
    }
  });
  return request;
}

WebRequest::~WebRequest() {
  ForgetHeld();
  {
    std::lock_guard lock(shared_->mutex);
    shared_->cancelled = true;
    shared_->done = nullptr;
    shared_->abort.store(true);
    if (shared_->multi) curl_multi_wakeup(shared_->multi);
  }
  if (worker_.joinable()) worker_.join();
}

bool WebRequest::IsDone() const {
  std::lock_guard lock(shared_->mutex);
  return shared_->finished;
}

}  // namespace engine
