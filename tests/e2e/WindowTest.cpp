// The real game window on an X server (Xvfb), played with real pointer and key events from
// xdotool: the consent form answered by clicks, Escape as the back button, drawing stopped
// while another window covers the game, and a window destroyed by another program ending the
// game cleanly. Each run ends by itself; a `timeout`
// guards against a hang.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "platform/storage/Prefs.h"
#include "support/PinaforeRun.h"

// Last: its macros (None, Bool, Status) would break the headers above.
#include <X11/Xlib.h>

namespace {

namespace fs = std::filesystem;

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

// One X server for the suite; it picks a free display number itself (-displayfd).
class WindowTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (std::system("command -v Xvfb >/dev/null && command -v xdotool >/dev/null") != 0) return;
    // Under `timeout`, so a test process killed before its tear-down leaves no server behind for long.
    server_ = popen("echo $$; exec timeout 300 Xvfb -displayfd 1 -screen 0 1280x1024x24 -nolisten tcp 2>/dev/null", "r");
    char pid[32] = {}, display[32] = {};
    if (server_ && fgets(pid, sizeof pid, server_) && fgets(display, sizeof display, server_)) {
      serverPid_ = std::atoi(pid);
      display_ = ":" + std::to_string(std::atoi(display));
    }
  }
  static void TearDownTestSuite() {
    if (serverPid_ > 0) kill(serverPid_, SIGTERM);
    if (server_) pclose(server_);
    server_ = nullptr;
    serverPid_ = 0;
  }

  void SetUp() override {
    if (display_.empty()) GTEST_SKIP() << "Xvfb and xdotool are needed (scripts/deps.sh installs them)";
  }

  // Starts the game in its window with the script; returns at once.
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
  static inline FILE* server_ = nullptr;
  static inline pid_t serverPid_ = 0;
  static inline std::string display_;
};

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

}  // namespace
