// The desktop window's rules that need no display: fitting the first window, frame deadlines,
// and the order in which back-button listeners are asked.
#include "platform/app/DesktopWindow.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/app/Application.h"

namespace {

using engine::WindowBox;

TEST(DesktopWindow, FirstWindowFitsTheUsableAreaKeepingPortrait) {
  // In the laptop case 741 pixels less the borders of 30 and 2 leave a height of 709, and 709 *
  // 540 / 960 gives a width of 398. The top is 27 + 30 = 57, below both the panel and the title
  // bar, and the left edge is (1366 - 398) / 2 = 484.
  const struct {
    const char* what;
    WindowBox usable;
    engine::WindowBorders borders;
    WindowBox expected;
  } cases[] = {
      {"a tall display keeps the wanted size, centred", {0, 0, 1920, 1200}, {}, {690, 120, 540, 960}},
      {"a 1366x768 laptop under a panel: title bar inside", {0, 27, 1366, 741}, {30, 2, 2, 2}, {484, 57, 398, 709}},
      {"a second display to the right", {1920, 0, 1080, 1920}, {20, 0, 0, 0}, {2190, 490, 540, 960}},
      {"a narrow area limits the width", {0, 0, 300, 1000}, {}, {0, 233, 300, 533}},
  };
  for (const auto& c : cases) {
    WindowBox box = engine::FitWindow(c.usable, 540, 960, c.borders);
    EXPECT_EQ(box, c.expected) << c.what << ": " << box.x << "," << box.y << " " << box.width << "x" << box.height;
    // Sizes are whole pixels, so the ratio can be slightly off: 398 / 709 is about 0.5614 against
    // the wanted 0.5625.
    EXPECT_NEAR(static_cast<double>(box.width) / box.height, 540.0 / 960, 0.005) << c.what;
    EXPECT_GE(box.y - c.borders.top, c.usable.y) << c.what << ": the title bar is on the screen";
  }
}

TEST(DesktopWindow, FrameDeadlinesFollowThePeriodWithoutCatchingUp) {
  using Clock = engine::FramePacer::Clock;
  using std::chrono::microseconds;
  const Clock::time_point t0{};
  const Clock::duration period = microseconds(16667);
  // Arguments are the previous deadline, the current time and the period. At 5000 us the answer is
  // 16667; at 40000 us that deadline has passed, so the answer is the current time and not the
  // missed 33334.
  EXPECT_EQ(engine::FramePacer::Next(t0, t0 + microseconds(5000), period), t0 + period) << "an early frame waits";
  EXPECT_EQ(engine::FramePacer::Next(t0, t0 + microseconds(40000), period), t0 + microseconds(40000))
      << "a late frame starts the next one at once, and no burst follows";
  // Sixty deadlines of 1/60 s add up to one second exactly: no per-frame rounding creeps in.
  Clock::time_point d = t0;
  // Each deadline is fed back as both previous deadline and current time, as if every frame were
  // on time. A period rounded to 16667 us would end 20 us late, well outside the tolerance.
  for (int i = 0; i < 60; ++i) d = engine::FramePacer::Next(d, d, Clock::duration(std::chrono::seconds(1)) / 60);
  EXPECT_NEAR(std::chrono::duration<double>(d - t0).count(), 1.0, 1e-6);
}

TEST(DesktopWindow, TheNewestBackListenerThatWantsThePressHandlesIt) {
  std::vector<std::string> asked;
  bool popupOpen = true;
  int screen = engine::Application::AddBackListener([&] {
    asked.push_back("screen");
    return true;
  });
  // The id is declared before the lambda, which captures it by reference and reads it only when
  // pressed, after the assignment.
  int popup = 0;
  popup = engine::Application::AddBackListener([&] {
    asked.push_back("popup");
    if (!popupOpen) return false;
    popupOpen = false;
    engine::Application::RemoveBackListener(popup);  // a popup closing itself
    return true;
  });
  // The popup was added last, so it is asked first, and its true ends the search before the screen
  // is reached.
  EXPECT_TRUE(engine::Application::NotifyBack());
  EXPECT_EQ(asked, (std::vector<std::string>{"popup"}));
  EXPECT_TRUE(engine::Application::NotifyBack());
  // The list is not cleared between presses. The second press adds just the screen, because the
  // popup removed itself during the first.
  EXPECT_EQ(asked, (std::vector<std::string>{"popup", "screen"}));
  engine::Application::RemoveBackListener(screen);
  EXPECT_FALSE(engine::Application::NotifyBack()) << "nobody left to handle it";
}

}  // namespace
