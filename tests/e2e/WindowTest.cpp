// The real game window on an X server (Xvfb), played with real pointer and key events from
// xdotool: the consent form answered by clicks, Escape as the back button, drawing stopped
// while another window covers the game, a window destroyed by another program ending the
// game cleanly, and, under a window manager on a laptop's 1366×768 screen, the whole window
// with its title bar on the screen. Each run ends by itself; a `timeout` guards against a hang.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>

#include "platform/app/DesktopWindow.h"
#include "platform/storage/Prefs.h"
#include "support/PinaforeRun.h"

// Last: its macros (None, Bool, Status) would break the headers above.
#include <X11/Xlib.h>

namespace {

namespace fs = std::filesystem;
using engine::WindowBox;

// First line of a command's output.
std::string FirstLine(const std::string& command) {
  std::string line;
  if (FILE* p = popen(command.c_str(), "r")) {
    char buffer[256];
    if (fgets(buffer, sizeof buffer, p)) line = buffer;
    pclose(p);
  }
  while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
  return line;
}

std::string ReadAll(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// An X server of its own for a suite, which picks a free display number itself (-displayfd),
// with a window manager when asked (openbox: a title bar and borders around each window).
struct XServer {
  void Start(const std::string& screen, bool windowManager) {
    if (std::system("command -v Xvfb >/dev/null && command -v xdotool >/dev/null") != 0) return;
    if (windowManager && std::system("command -v openbox >/dev/null") != 0) return;
    // Under `timeout`, so a test process killed before its tear-down leaves no server behind for long.
    pipe = popen(("echo $$; exec timeout 300 Xvfb -displayfd 1 -screen 0 " + screen + " -nolisten tcp 2>/dev/null")
                     .c_str(),
                 "r");
    char pidText[32] = {}, displayText[32] = {};
    if (!pipe || !fgets(pidText, sizeof pidText, pipe) || !fgets(displayText, sizeof displayText, pipe)) return;
    pid = std::atoi(pidText);
    display = ":" + std::to_string(std::atoi(displayText));
    if (windowManager && !StartWindowManager()) display.clear();
  }
  void Stop() {
    if (wmPid > 0) kill(wmPid, SIGTERM);
    if (wmPid > 0) waitpid(wmPid, nullptr, 0);
    if (pid > 0) kill(pid, SIGTERM);
    if (pipe) pclose(pipe);
    *this = {};
  }

  FILE* pipe = nullptr;
  pid_t pid = 0;
  pid_t wmPid = 0;
  std::string display;

 private:
  // Ready once it has announced itself on the root window.
  bool StartWindowManager() {
    wmPid = fork();
    if (wmPid == 0) {
      setenv("DISPLAY", display.c_str(), 1);
      execlp("timeout", "timeout", "300", "openbox", "--sm-disable", static_cast<char*>(nullptr));
      _exit(127);
    }
    Display* x = XOpenDisplay(display.c_str());
    if (!x) return false;
    const Atom check = XInternAtom(x, "_NET_SUPPORTING_WM_CHECK", False);
    bool ready = false;
    for (auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
         !ready && std::chrono::steady_clock::now() < until;) {
      Atom type;
      int format;
      unsigned long count = 0, after = 0;
      unsigned char* data = nullptr;
      ready = XGetWindowProperty(x, DefaultRootWindow(x), check, 0, 1, False, AnyPropertyType, &type, &format, &count,
                                 &after, &data) == Success &&
              count > 0;
      if (data) XFree(data);
      if (!ready) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    XCloseDisplay(x);
    return ready;
  }
};

// The game played in a window of the suite's X server. `Screen` is the server's screen, with a
// window manager when `Managed`.
template <class Screen>
class GameWindowTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { server_.Start(Screen::kSize, Screen::kManaged); }
  static void TearDownTestSuite() { server_.Stop(); }

  void SetUp() override {
    display_ = server_.display;
    if (display_.empty()) GTEST_SKIP() << "Xvfb, xdotool and openbox are needed (scripts/deps.sh installs them)";
  }

  // Starts the game in its window with the script; returns at once. The real window's system
  // libraries (D-Bus, GLX) keep allocations whose stacks hold no frame of the game, so the leak
  // check is off for these runs alone; the headless end-to-end runs keep it on.
  void Start(const std::string& script, const std::string& options = {}) {
    folder.Write("script.txt", script);
    std::string cmd = "cd '" + folder.path().string() + "' && exec env -u SDL_VIDEODRIVER DISPLAY=" + display_ +
                      " ASAN_OPTIONS=\"${ASAN_OPTIONS}:detect_leaks=0\" timeout 60 '" + PINAFORE_BINARY +
                      "' --data-dir data --script script.txt " + options + " > out.txt 2> err.txt";
    game_ = fork();
    if (game_ == 0) {
      execl("/bin/sh", "sh", "-c", cmd.c_str(), static_cast<char*>(nullptr));
      _exit(127);
    }
  }

  int Finish() {
    int status = 0;
    waitpid(game_, &status, 0);
    game_ = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  void TearDown() override {
    if (game_ <= 0 || waitpid(game_, nullptr, WNOHANG) != 0) return;
    kill(game_, SIGKILL);  // a failed step must not leave its game for the next test to find
    waitpid(game_, nullptr, 0);
  }

  // The game's window, found once it has opened. xdotool gives up when a window it is
  // looking at goes away meanwhile (another program's); it is asked again then.
  std::string GameWindow() {
    for (int tries = 0; tries < 5; ++tries) {
      std::string window =
          FirstLine("DISPLAY=" + display_ + " timeout 30 xdotool search --sync --name '^Pinafore$' 2>/dev/null");
      if (!window.empty()) return window;
    }
    return {};
  }

  // Waits until the script has reached its screenshot `name`: the game answers from its own
  // frame loop, so each step waits for its sign instead of guessing a delay.
  void WaitFor(const std::string& name) {
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!fs::exists(folder.path() / name) && std::chrono::steady_clock::now() < until)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_TRUE(fs::exists(folder.path() / name)) << "the game never showed " << name;
  }

  // Real pointer events: a click at a point of the 1080×1920 reference frame.
  void Click(const std::string& window, int refX, int refY) {
    std::string geometry = FirstLine("DISPLAY=" + display_ + " xdotool getwindowgeometry --shell " + window +
                                     " | grep WIDTH | cut -d= -f2");
    double scale = std::atoi(geometry.c_str()) / 1080.0;
    std::string cmd = "DISPLAY=" + display_ + " xdotool mousemove --window " + window + " " +
                      std::to_string(static_cast<int>(refX * scale)) + " " +
                      std::to_string(static_cast<int>(refY * scale)) + " click 1";
    ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
  }

  void Key(const std::string& window, const std::string& key) {
    std::string cmd = "DISPLAY=" + display_ + " xdotool key --window " + window + " " + key;
    ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
  }

  std::string StoredChoice() {
    auto prefs = engine::Prefs::Open(folder.path() / "data" / engine::Prefs::kFileName);
    return prefs->GetString("Consent.Choice", "(none)");
  }

  testing_support::PinaforeFolder folder;
  pid_t game_ = -1;
  std::string display_;
  static inline XServer server_;
};

struct DesktopScreen {
  static constexpr const char* kSize = "1280x1024x24";
  static constexpr bool kManaged = false;
};
using WindowTest = GameWindowTest<DesktopScreen>;

TEST_F(WindowTest, TheConsentFormIsAnsweredWithRealClicksAndEscapeGoesBack) {
  folder.Write("services.json", R"({"consent": {"form_required": true}})");
  const std::string page = "ConsentDialog/Content/Card/";
  Start("until " + page + "ConsentPage active timeout 30\n"
        "screenshot shown.png\n"
        "until " + page + "OptionsPage active timeout 30\n"
        "screenshot options.png\n"
        "until " + page + "ConsentPage active timeout 30\n"
        "screenshot back.png\n"
        "until ConsentDialog/Content inactive timeout 30\n",
        "--services services.json");
  std::string window = GameWindow();
  ASSERT_FALSE(window.empty());
  WaitFor("shown.png");
  Click(window, 540, 1304);  // Manage options
  WaitFor("options.png");
  Key(window, "Escape");  // back to the consent page
  WaitFor("back.png");
  Click(window, 540, 1440);  // Do not consent (on the options page this place is Close)
  ASSERT_EQ(Finish(), 0) << ReadAll(folder.path() / "out.txt") << ReadAll(folder.path() / "err.txt");
  EXPECT_EQ(StoredChoice(), "declined");
}

// Waits until the game's log holds `line`.
bool LogShows(const fs::path& err, const std::string& line) {
  auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (ReadAll(err).find(line) == std::string::npos)
    if (std::chrono::steady_clock::now() > until) return false;
    else std::this_thread::sleep_for(std::chrono::milliseconds(10));
  return true;
}

TEST_F(WindowTest, ACoveredWindowStopsDrawingUntilItCanBeSeenAgain) {
  Start(
      "until Canvas/UILoading active timeout 30\n"
      "screenshot shown.png\n"
      "wait 50\n");
  std::string window = GameWindow();
  ASSERT_FALSE(window.empty());
  WaitFor("shown.png");
  Display* other = XOpenDisplay(display_.c_str());
  ASSERT_NE(other, nullptr);
  // Another program's window over the whole screen (there is no window manager to move it).
  ::Window cover = XCreateSimpleWindow(other, DefaultRootWindow(other), 0, 0, 1280, 1024, 0, 0, 0);
  XMapRaised(other, cover);
  XSync(other, False);
  const fs::path err = folder.path() / "err.txt";
  EXPECT_TRUE(LogShows(err, "AppShell: the window is covered; drawing stops")) << ReadAll(err);
  XUnmapWindow(other, cover);
  XSync(other, False);
  EXPECT_TRUE(LogShows(err, "AppShell: the window can be seen again; drawing resumes")) << ReadAll(err);
  XDestroyWindow(other, std::stoul(window));  // ends the game
  XSync(other, False);
  XCloseDisplay(other);
  EXPECT_EQ(Finish(), 0);
}

TEST_F(WindowTest, AWindowDestroyedFromOutsideEndsTheGameCleanly) {
  Start(
      "until Canvas/UILoading active timeout 30\n"
      "screenshot shown.png\n"
      "wait 50\n");
  std::string window = GameWindow();
  ASSERT_FALSE(window.empty());
  WaitFor("shown.png");
  Display* other = XOpenDisplay(display_.c_str());
  ASSERT_NE(other, nullptr);
  XDestroyWindow(other, std::stoul(window));
  XSync(other, False);
  XCloseDisplay(other);
  int code = Finish();
  std::string err = ReadAll(folder.path() / "err.txt");
  EXPECT_EQ(code, 0) << err;
  EXPECT_NE(err.find("AppShell: the window was closed from outside; quitting"), std::string::npos) << err;
  EXPECT_EQ(err.find("X Error"), std::string::npos) << err;
}

// A laptop's screen under a window manager that puts a title bar on every window.
struct LaptopScreen {
  static constexpr const char* kSize = "1366x768x24";
  static constexpr bool kManaged = true;
};
using LaptopWindowTest = GameWindowTest<LaptopScreen>;

// Where the window manager's frame lies: the client window's place on the screen grown by
// the frame extents it publishes. Nothing until it has published them.
std::optional<WindowBox> FrameOnScreen(Display* x, ::Window client) {
  const Atom extents = XInternAtom(x, "_NET_FRAME_EXTENTS", False);
  Atom type;
  int format;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  if (XGetWindowProperty(x, client, extents, 0, 4, False, AnyPropertyType, &type, &format, &count, &after, &data) !=
          Success ||
      count != 4) {
    if (data) XFree(data);
    return std::nullopt;
  }
  long frame[4];  // left, right, top, bottom
  std::memcpy(frame, data, sizeof frame);
  XFree(data);
  XWindowAttributes attributes;
  int rootX = 0, rootY = 0;
  ::Window child;
  if (!XGetWindowAttributes(x, client, &attributes) ||
      !XTranslateCoordinates(x, client, DefaultRootWindow(x), 0, 0, &rootX, &rootY, &child))
    return std::nullopt;
  return WindowBox{rootX - static_cast<int>(frame[0]), rootY - static_cast<int>(frame[2]),
                   attributes.width + static_cast<int>(frame[0] + frame[1]),
                   attributes.height + static_cast<int>(frame[2] + frame[3])};
}

TEST_F(LaptopWindowTest, TheWholeWindowWithItsTitleBarFitsTheScreenInPortrait) {
  Start("until Canvas/UILoading active timeout 30\n"
        "screenshot shown.png\n"
        "wait 50\n");
  const std::string window = GameWindow();
  ASSERT_FALSE(window.empty());
  WaitFor("shown.png");
  Display* x = XOpenDisplay(display_.c_str());
  ASSERT_NE(x, nullptr);
  const ::Window client = std::stoul(window);
  // The game refits itself once the window manager has said how big its frame is.
  std::optional<WindowBox> frame;
  XWindowAttributes attributes{};
  auto fits = [&] {
    frame = FrameOnScreen(x, client);
    XGetWindowAttributes(x, client, &attributes);
    return frame && frame->y >= 0 && frame->x >= 0 && frame->y + frame->height <= 768 &&
           frame->x + frame->width <= 1366 && frame->height > 700;
  };
  for (auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
       !fits() && std::chrono::steady_clock::now() < until;)
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  ASSERT_TRUE(frame.has_value()) << "the window manager published no frame extents";
  EXPECT_TRUE(fits()) << "frame at " << frame->x << "," << frame->y << " size " << frame->width << "x"
                      << frame->height;
  EXPECT_GT(frame->height, attributes.height) << "the window manager gave it a title bar";
  EXPECT_NEAR(static_cast<double>(attributes.width) / attributes.height, 540.0 / 960.0, 0.01)
      << attributes.width << "x" << attributes.height;
  XDestroyWindow(x, client);  // ends the game
  XSync(x, False);
  XCloseDisplay(x);
  EXPECT_EQ(Finish(), 0) << ReadAll(folder.path() / "err.txt");
}

}  // namespace
