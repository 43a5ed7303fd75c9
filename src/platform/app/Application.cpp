#include "platform/app/Application.h"

#include <fcntl.h>
#include <linux/close_range.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <map>
#include <memory>
#include <thread>
#include <vector>

#include "platform/core/Log.h"

#if defined(__APPLE__)
#include <TargetConditionals.h>
#endif

namespace engine {

namespace {

class ListenerList {
 public:
  int Add(Application::StateListener listener) {
    int id = nextId_++;
    listeners_.emplace(id, std::make_shared<Application::StateListener>(std::move(listener)));
    return id;
  }
  void Remove(int id) { listeners_.erase(id); }
  void Notify(bool state) {
    // A snapshot, so listeners may add or remove listeners while being called.
    std::vector<std::pair<int, std::shared_ptr<Application::StateListener>>> snapshot(listeners_.begin(),
                                                                                     listeners_.end());
    for (auto& [id, listener] : snapshot)
      if (listeners_.contains(id)) (*listener)(state);
  }

 private:
  std::map<int, std::shared_ptr<Application::StateListener>> listeners_;
  int nextId_ = 1;
};

ListenerList& PauseListeners() {
  static ListenerList list;
  return list;
}
ListenerList& FocusListeners() {
  static ListenerList list;
  return list;
}
std::map<int, std::shared_ptr<Application::BackListener>>& BackListeners() {
  static std::map<int, std::shared_ptr<Application::BackListener>> list;
  return list;
}
int g_nextBackId = 1;

Application::UrlOpener& UrlOpenerSlot() {
  static Application::UrlOpener opener;
  return opener;
}

Application::UrlOpener& LinkHandlerSlot() {
  static Application::UrlOpener handler;
  return handler;
}

bool IsWebAddress(std::string_view url) {
  std::string lower(url.substr(0, 8));
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  size_t schemeLength = lower.starts_with("https://") ? 8 : lower.starts_with("http://") ? 7 : 0;
  if (schemeLength == 0 || url.size() == schemeLength) return false;
  // A well-formed address has no spaces or control characters; they are refused rather than
  // handed to the browser's own argument parsing.
  return std::none_of(url.begin(), url.end(), [](unsigned char c) { return c <= 0x20 || c == 0x7f; });
}

// The child becomes xdg-open. A close-on-exec pipe tells at once whether it could be
// started; a detached thread reaps it (xdg-open may wait for the browser) and warns when
// it reports that no browser could open the address.
bool LaunchSystemBrowser(const std::string& url) {
  char program[] = "xdg-open";
  std::string arg = url;
  char* argv[] = {program, arg.data(), nullptr};
  int started[2];
  if (pipe2(started, O_CLOEXEC) != 0) return false;
  pid_t child = fork();
  if (child == 0) {
    // The browser must not inherit the game's files and sockets (the preferences store).
    close_range(3, ~0U, CLOSE_RANGE_CLOEXEC);
    execvp(program, argv);
    int error = errno;
    [[maybe_unused]] auto written = write(started[1], &error, sizeof error);
    _exit(127);
  }
  close(started[1]);
  int execError = 0;
  bool execFailed = child > 0 && read(started[0], &execError, sizeof execError) == sizeof execError;
  close(started[0]);
  if (child < 0 || execFailed) {
    if (child > 0) waitpid(child, nullptr, 0);
    return false;
  }
  std::thread([child, url] {
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
      Log::Warning("Application: OpenURL: no browser could open " + url);
  }).detach();
  return true;
}

}  // namespace

std::string_view Application::ProductName() { return "Pinafore"; }
std::string_view Application::Version() { return PINAFORE_VERSION; }
std::string_view Application::Identifier() { return "com.pinafore.dressup"; }

std::string_view Application::PlatformName() {
#if defined(__ANDROID__)
  return "Android";
#elif defined(__APPLE__) && TARGET_OS_IPHONE
  return "IPhonePlayer";
#else
  return "Linux";
#endif
}

NetworkReachability Application::InternetReachability() { return Reachability::Current(); }

int Application::AddPauseListener(StateListener listener) { return PauseListeners().Add(std::move(listener)); }
void Application::RemovePauseListener(int id) { PauseListeners().Remove(id); }
int Application::AddFocusListener(StateListener listener) { return FocusListeners().Add(std::move(listener)); }
void Application::RemoveFocusListener(int id) { FocusListeners().Remove(id); }
void Application::NotifyPause(bool paused) { PauseListeners().Notify(paused); }
void Application::NotifyFocus(bool focused) { FocusListeners().Notify(focused); }

bool Application::OpenURL(std::string_view url) {
  std::string address(url);
  if (url.starts_with(kLinkScheme)) {
    auto& handler = LinkHandlerSlot();
    if (!handler) {
      Log::Warning("Application: OpenURL: nothing in the game opens " + address);
      return false;
    }
    Log::Info("Application: OpenURL " + address + " (the game's own address)");
    handler(address);
    return true;
  }
  if (!IsWebAddress(url)) {
    Log::Warning("Application: OpenURL refused \"" + address + "\", only http and https addresses are opened");
    return false;
  }
  Log::Info("Application: OpenURL " + address);
  if (auto& opener = UrlOpenerSlot()) {
    opener(address);
    return true;
  }
  if (LaunchSystemBrowser(address)) return true;
  Log::Warning("Application: OpenURL could not start a browser (xdg-open) for " + address);
  return false;
}

void Application::SetUrlOpener(UrlOpener opener) { UrlOpenerSlot() = std::move(opener); }
void Application::SetLinkHandler(UrlOpener handler) { LinkHandlerSlot() = std::move(handler); }

int Application::AddBackListener(BackListener listener) {
  int id = g_nextBackId++;
  BackListeners().emplace(id, std::make_shared<BackListener>(std::move(listener)));
  return id;
}

void Application::RemoveBackListener(int id) { BackListeners().erase(id); }

bool Application::NotifyBack() {
  auto& listeners = BackListeners();
  // A snapshot: a listener may close its popup (removing itself) or open another.
  std::vector<std::pair<int, std::shared_ptr<BackListener>>> newestFirst(listeners.rbegin(), listeners.rend());
  for (auto& [id, listener] : newestFirst)
    if (listeners.contains(id) && (*listener)()) return true;
  return false;
}

}  // namespace engine
