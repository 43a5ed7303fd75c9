// What the game knows about the app it runs in: names, version, platform, network
// reachability, the pause and focus notifications of the app shell, and opening a web address.
// Used by the scene core (forwards pause/focus to components), the rating prompt and start-up.
// The phone's back button arrives here too (Escape and the Android back key, from the app
// shell): popups and screens register a back listener and the newest one that wants it handles
// it. Main thread only.
//
//   int id = engine::Application::AddPauseListener([](bool paused) { ... });
//   engine::Application::RemovePauseListener(id);
//   engine::Application::OpenURL("https://play.example.com/store/apps/details?id=" +
//                                std::string(engine::Application::Identifier()));
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/net/Reachability.h"

namespace engine {

class Application {
 public:
  static std::string_view ProductName();  // "Pinafore"
  static std::string_view Version();      // PINAFORE_VERSION from the build
  static std::string_view Identifier();   // "com.pinafore.dressup", the store's package name
  static std::string_view PlatformName(); // "Linux", "Android" or "IPhonePlayer"
  static NetworkReachability InternetReachability();

  /// Listeners get the new state. A notification walks the listeners registered when it
  /// starts: one added meanwhile is called from the next notification on, one removed
  /// meanwhile is not called any more.
  using StateListener = std::function<void(bool)>;
  static int AddPauseListener(StateListener listener);
  static void RemovePauseListener(int id);
  static int AddFocusListener(StateListener listener);
  static void RemoveFocusListener(int id);
  /// Called by the app shell when the app goes to / returns from the background.
  static void NotifyPause(bool paused);
  /// Called by the app shell when the window loses / gains focus.
  static void NotifyFocus(bool focused);

  /// Back-button listeners are asked newest first (the popup on top registered last); the
  /// first that returns true has handled the press and the older ones are not asked. One
  /// removed during a press is not asked.
  using BackListener = std::function<bool()>;
  static int AddBackListener(BackListener listener);
  static void RemoveBackListener(int id);
  /// Called by the app shell for Escape / the back key; true when a listener handled it.
  static bool NotifyBack();

  /// The game's own addresses ("pinafore://…"): OpenURL hands them to the link handler the
  /// game set, as a phone hands an app the links to itself, never to a browser.
  static constexpr std::string_view kLinkScheme = "pinafore://";

  /// Opens an http:// or https:// address in the system browser (xdg-open, run directly,
  /// never through a shell), and the game's own addresses through its link handler (refused
  /// while there is none). Anything else is refused with a warning and returns false; so is
  /// an address no browser could be started for (warned as well, also when xdg-open itself
  /// reports later that it found no browser).
  static bool OpenURL(std::string_view url);
  /// Replaces the system browser (tests, headless runs); an empty function restores it.
  using UrlOpener = std::function<void(const std::string&)>;
  static void SetUrlOpener(UrlOpener opener);
  /// Where the game's own addresses go; an empty function refuses them again.
  static void SetLinkHandler(UrlOpener handler);
};

}  // namespace engine
