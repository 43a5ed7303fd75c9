/*
 * Holds process-wide lists of pause, focus and back listeners, plus two replaceable functions for
 * opening addresses, and routes notifications and open requests through them. Pause and focus
 * changes go out oldest listener first, while a back press goes newest first and stops at the
 * first listener that returns true. An address goes either to the link handler or, once it passes
 * the web check, to the replacement opener or the system browser. None of this state is locked, so
 * calls must stay on one thread.
 */
#include "platform/app/Application.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <memory>
#include <vector>

#include "platform/app/SystemBrowser.h"
#include "platform/core/Log.h"

#if defined(__APPLE__)
#include <TargetConditionals.h>
#endif

namespace engine {

namespace {

// Ids only grow and the map sorts by them, so iteration follows registration order. Because an id
// is not reused, removing a stale one cannot hit a newer listener; removing an unknown one does
// nothing.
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
    // The snapshot's shared_ptr keeps a function alive while it runs, even if it removes itself.
    // The lookup in the live map skips listeners removed by an earlier one in the same pass.
    for (auto& [id, listener] : snapshot)
      if (listeners_.contains(id)) (*listener)(state);
  }

 private:
  std::map<int, std::shared_ptr<Application::StateListener>> listeners_;
  int nextId_ = 1;
};

// A function-local static is built on first use, so a listener can be registered even while other
// static objects are still being initialised.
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

}  // namespace

std::string_view Application::ProductName() { return "Pinafore"; }
std::string_view Application::Version() { return PINAFORE_VERSION; }
std::string_view Application::Identifier() { return "com.pinafore.dressup"; }

// TARGET_OS_IPHONE comes from TargetConditionals.h; without that include it would count as 0 and
// an iPhone build would fall through to the last branch.
std::string_view Application::PlatformName() {
#if defined(__ANDROID__)
  return "Android";
#elif defined(__APPLE__) && TARGET_OS_IPHONE
  return "IPhonePlayer";
#elif defined(__EMSCRIPTEN__)
  return "WebGLPlayer";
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
  // The check comes before the opener is chosen, so a replacement opener also gets only addresses
  // that passed it.
  if (!IsWebAddress(url)) {
    Log::Warning("Application: OpenURL refused \"" + address + "\", only http and https addresses are opened");
    return false;
  }
  Log::Info("Application: OpenURL " + address);
  // An empty std::function tests false, which is how clearing the opener brings the system browser
  // back. The opener returns nothing, so true here means only that it was called.
  if (auto& opener = UrlOpenerSlot()) {
    opener(address);
    return true;
  }
  if (LaunchSystemBrowser(address)) return true;
  Log::Warning("Application: OpenURL could not start a browser (" + std::string(kSystemBrowser) + ") for " + address);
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
