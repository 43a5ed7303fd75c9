/*
 * Covers which addresses may be opened and how pause and focus changes reach their listeners.
 * OpenURL hands an accepted address unchanged to the installed opener, and logs both acceptance
 * and refusal. Listeners are added and removed by id and are held by the application, not by a
 * test. Each test therefore removes what it installed, since the callbacks refer to local
 * variables that end with it.
 */
#include "platform/app/Application.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/core/Log.h"

using engine::Application;

namespace {

TEST(ApplicationTest, OpensOnlyWebAddresses) {
  std::vector<std::string> opened;
  // Records addresses in place of opening them, so no browser starts and a refused address can be
  // shown to go nowhere.
  Application::SetUrlOpener([&](const std::string& url) { opened.push_back(url); });
  // The scheme is matched in either case and must stand at the very start, with something after
  // it. A space or line break anywhere refuses the whole address.
  const std::vector<std::pair<std::string, bool>> cases = {
      {"https://play.example.com/store/apps/details?id=com.pinafore.dressup", true},
      {"http://example.com", true},
      {"HTTPS://EXAMPLE.COM/", true},
      {"https://", false},
      {"", false},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"market://details?id=com.pinafore.dressup", false},
      {"ftp://example.com/x", false},
      {"-https://example.com", false},
      {"httpsx://example.com", false},
      {"https://example.com/a b", false},
      {"https://example.com/\nrm -rf ~", false},
      {"https://example.com/$(reboot);`id`", true},  // harmless: no shell ever sees it
  };
  for (const auto& [url, accepted] : cases) {
    // A new capture for each address keeps a log line from an earlier case from satisfying this
    // one.
    engine::LogCapture log;
    opened.clear();
    EXPECT_EQ(Application::OpenURL(url), accepted) << url;
    if (accepted) {
      EXPECT_EQ(opened, std::vector<std::string>{url});
      EXPECT_TRUE(log.Contains("Application: OpenURL " + url));
    } else {
      EXPECT_TRUE(opened.empty()) << url;
      EXPECT_TRUE(log.Contains("Application: OpenURL refused")) << url;
    }
  }
  Application::SetUrlOpener(nullptr);
}

TEST(ApplicationTest, PauseAndFocusReachTheirOwnListeners) {
  std::vector<std::string> calls;
  int pause = Application::AddPauseListener([&](bool p) { calls.push_back(p ? "paused" : "resumed"); });
  int focus = Application::AddFocusListener([&](bool f) { calls.push_back(f ? "focused" : "unfocused"); });
  Application::NotifyPause(true);
  Application::NotifyFocus(false);
  Application::NotifyPause(false);
  Application::RemovePauseListener(pause);
  // Recorded by no one, as the pause listener has just been removed; the focus listener is still
  // called. Of the six notifications, four are therefore listed.
  Application::NotifyPause(true);
  Application::NotifyFocus(true);
  Application::RemoveFocusListener(focus);
  Application::NotifyFocus(false);
  EXPECT_EQ(calls, (std::vector<std::string>{"paused", "unfocused", "resumed", "focused"}));
}

TEST(ApplicationTest, ListenersChangedDuringANotificationFollowTheSnapshotRule) {
  std::vector<std::string> calls;
  int second = 0;
  int added = 0;
  // `second` and `added` are captured by reference because their ids are not known yet; they are
  // filled in by the time the listener uses them.
  int first = Application::AddPauseListener([&](bool) {
    calls.push_back("first");
    Application::RemovePauseListener(second);  // not yet called: it is skipped
    // Added once, during the first notification, and not called until the next one.
    if (added == 0) added = Application::AddPauseListener([&](bool) { calls.push_back("added"); });
  });
  second = Application::AddPauseListener([&](bool) { calls.push_back("second"); });
  Application::NotifyPause(true);
  EXPECT_EQ(calls, std::vector<std::string>{"first"});

  calls.clear();
  // `first` removes `second` again here; removing an id that is already gone must not disturb the
  // other listeners.
  Application::NotifyPause(false);
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "added"}));

  // A listener may remove itself while being called.
  calls.clear();
  int self = 0;
  self = Application::AddPauseListener([&](bool) {
    calls.push_back("self");
    Application::RemovePauseListener(self);
  });
  Application::NotifyPause(true);
  Application::NotifyPause(false);
  // The first notification calls `self`, which then leaves, so the second calls just the two
  // others, in the order they were added.
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "added", "self", "first", "added"}));
  Application::RemovePauseListener(first);
  Application::RemovePauseListener(added);
}

}  // namespace
