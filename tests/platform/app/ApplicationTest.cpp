/*
 * Checks which addresses Application::OpenURL accepts and where it sends them, and how pause and
 * focus notifications reach their listeners. The URL opener, the link handler and the listeners
 * are process-wide, so tests that install lambdas over local variables take them out again before
 * those variables go. Web addresses go to the installed opener or, when that is null, to an
 * xdg-open process found through PATH; the game's own scheme goes to the link handler instead.
 * Tests that change PATH put it back before they assert anything.
 */
#include "platform/app/Application.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>
#include <vector>

#include "platform/ScratchDir.h"
#include "platform/core/Log.h"

using engine::Application;

namespace {

TEST(ApplicationTest, OpensOnlyWebAddresses) {
  std::vector<std::string> opened;
  Application::SetUrlOpener([&](const std::string& url) { opened.push_back(url); });
  // The accepted form is http or https in either case, then "://", then at least one more
  // character, with no space or line break anywhere. The scheme has to start the string and match
  // whole, so "-https" and "httpsx" are refused.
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
    // A fresh capture per address keeps an earlier refusal in the log from satisfying a later
    // check.
    engine::LogCapture log;
    opened.clear();
    EXPECT_EQ(Application::OpenURL(url), accepted) << url;
    if (accepted) {
      // The opener gets the address unchanged: the upper-case one is not lowered on the way.
      EXPECT_EQ(opened, std::vector<std::string>{url});
      EXPECT_TRUE(log.Contains("Application: OpenURL " + url));
    } else {
      EXPECT_TRUE(opened.empty()) << url;
      EXPECT_TRUE(log.Contains("Application: OpenURL refused")) << url;
    }
  }
  Application::SetUrlOpener(nullptr);
}

TEST(ApplicationTest, TheGamesOwnAddressesGoToItsLinkHandlerNeverToABrowser) {
  std::vector<std::string> opened, handled;
  Application::SetUrlOpener([&](const std::string& url) { opened.push_back(url); });
  engine::LogCapture log;
  // An opener is installed at this point, yet the address must not fall through to it; the check
  // that nothing was opened covers this call too.
  EXPECT_FALSE(Application::OpenURL("pinafore://themes")) << "refused while the game has no handler";
  EXPECT_TRUE(log.Contains("Application: OpenURL: nothing in the game opens pinafore://themes"));
  Application::SetLinkHandler([&](const std::string& link) { handled.push_back(link); });
  EXPECT_TRUE(Application::OpenURL("pinafore://item/Hat_00010"));
  EXPECT_EQ(handled, std::vector<std::string>{"pinafore://item/Hat_00010"});
  EXPECT_TRUE(opened.empty());
  Application::SetLinkHandler({});
  Application::SetUrlOpener(nullptr);
}

TEST(ApplicationTest, SystemOpenerGetsTheAddressAsOneArgumentWithoutAShell) {
  // A stand-in xdg-open first on PATH writes down the arguments it was given.
  ScratchDir dir;
  const auto record = dir / "args.txt";
  {
    std::ofstream script(dir / "xdg-open");
    // The script writes the argument count and the first argument to a .tmp file, then renames it.
    // The wait below polls for the final name, so it cannot read a half-written record.
    script << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > \"" << record.string() << ".tmp\"\nmv \""
           << record.string() << ".tmp\" \"" << record.string() << "\"\n";
  }
  std::filesystem::permissions(dir / "xdg-open", std::filesystem::perms::owner_all);
  const std::string oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
  // The old PATH stays behind the new folder because the script itself needs mv.
  setenv("PATH", (dir.path().string() + ":" + oldPath).c_str(), 1);

  // A shell would expand this text and create a file named pwned; passed as a plain argument, it
  // must arrive letter for letter.
  const std::string url = "https://example.com/a?b=1&c=$(touch${IFS}pwned);`id`|x";
  Application::SetUrlOpener(nullptr);
  bool opened = Application::OpenURL(url);
  // Restored before the ASSERT, which returns from the test on failure and would leave the changed
  // PATH to later tests.
  setenv("PATH", oldPath.c_str(), 1);
  ASSERT_TRUE(opened);

  // Bounded wait on the real child process.
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  // If the deadline passes, the record is still missing, the text read below is empty and the
  // comparison fails, so the test cannot hang.
  while (!std::filesystem::exists(record) && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  std::ifstream in(record);
  std::stringstream args;
  args << in.rdbuf();
  EXPECT_EQ(args.str(), "1\n" + url + "\n");
  EXPECT_FALSE(std::filesystem::exists(dir / "pwned"));
  EXPECT_FALSE(std::filesystem::exists("pwned"));
}

TEST(ApplicationTest, WithoutABrowserOpenURLWarns) {
  ScratchDir empty;
  const std::string oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
  // PATH now names a single empty folder, so xdg-open cannot be found and OpenURL has to report
  // the failed start through its result.
  setenv("PATH", empty.path().c_str(), 1);
  engine::LogCapture log;
  Application::SetUrlOpener(nullptr);
  bool opened = Application::OpenURL("https://example.com/privacy");
  setenv("PATH", oldPath.c_str(), 1);
  EXPECT_FALSE(opened);
  EXPECT_TRUE(log.Contains("Application: OpenURL could not start a browser (xdg-open) for https://example.com/privacy"));
}

TEST(ApplicationTest, PauseAndFocusReachTheirOwnListeners) {
  std::vector<std::string> calls;
  int pause = Application::AddPauseListener([&](bool p) { calls.push_back(p ? "paused" : "resumed"); });
  int focus = Application::AddFocusListener([&](bool f) { calls.push_back(f ? "focused" : "unfocused"); });
  Application::NotifyPause(true);
  Application::NotifyFocus(false);
  Application::NotifyPause(false);
  // Removing the pause listener silences the next NotifyPause(true), while the focus listener
  // still hears the NotifyFocus(true) after it.
  Application::RemovePauseListener(pause);
  Application::NotifyPause(true);
  Application::NotifyFocus(true);
  Application::RemoveFocusListener(focus);
  Application::NotifyFocus(false);
  EXPECT_EQ(calls, (std::vector<std::string>{"paused", "unfocused", "resumed", "focused"}));
}

TEST(ApplicationTest, ListenersChangedDuringANotificationFollowTheSnapshotRule) {
  std::vector<std::string> calls;
  // The ids are captured by reference because the first lambda is made before the second listener
  // has one; they are filled in by the time NotifyPause runs.
  int second = 0;
  int added = 0;
  int first = Application::AddPauseListener([&](bool) {
    calls.push_back("first");
    Application::RemovePauseListener(second);  // not yet called: it is skipped
    // The guard adds the listener once, although "first" is called in later notifications too.
    // Having joined during a notification, it waits for the next one.
    if (added == 0) added = Application::AddPauseListener([&](bool) { calls.push_back("added"); });
  });
  second = Application::AddPauseListener([&](bool) { calls.push_back("second"); });
  Application::NotifyPause(true);
  EXPECT_EQ(calls, std::vector<std::string>{"first"});

  calls.clear();
  // "first" now removes an id that is already gone, which must have no effect on the others.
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
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "added", "self", "first", "added"}));
  // "second" and "self" were removed during the notifications, so these two are what remains, and
  // both refer to local variables.
  Application::RemovePauseListener(first);
  Application::RemovePauseListener(added);
}

}  // namespace
