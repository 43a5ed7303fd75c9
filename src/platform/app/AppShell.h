// The app shell: opens the game window (or runs headless), sets up the engine, the data
// folder, the preferences store and the content folder, loads the start scene and runs the
// frame loop until quit, forwarding pause and focus. Used by main.cpp; an automation script
// (--script) drives the same loop.
// Rule: RunApp owns SDL for its whole run; call it once per process.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

union SDL_Event;

namespace engine {

class Engine;
class WindowState;

/// One headless frame, for benchmarks.
struct FrameReport {
  double gameSeconds = 0;   // the game's own work (the engine's frame)
  double drawSeconds = 0;   // drawing, presenting and finishing it (the driver's)
  double shadedScreens = 0;  // pixels shaded, in frames (see Renderer::Stats)
  int textureChanges = 0;   // between consecutive textured draws (see Renderer::Stats)
  int screenshots = 0;      // taken by the script so far
  std::string lastScreenshot;  // the latest of them
};

struct AppOptions {
  /// Persistent data folder; empty = the default place (DataFolder::DefaultPath).
  std::filesystem::path dataDir;
  /// Content folder; empty = the one built with the binary.
  std::filesystem::path assetsDir;
  /// No window: offscreen rendering, a fixed step of 1/fps per frame on a manual clock.
  bool headless = false;
  /// An automation script to run; the process then exits with its result. Its first command
  /// runs once the first frame has been drawn.
  std::filesystem::path scriptPath;
  int fps = 60;
  /// Seed of the game's random numbers; without one, headless runs use 1 and windowed
  /// runs a fresh seed.
  std::optional<std::uint64_t> seed;
  /// Behaviour of the SDK stand-ins (read by them through RunningAppOptions()).
  std::filesystem::path servicesPath;
  /// The scene loaded first; a name that is not registered is refused (see RunApp).
  std::string startScene = "Startup";
  /// Told after each headless frame how it went (benchmarks).
  std::function<void(const FrameReport&)> frameReport;
};

/// Seconds a headless run without a script plays before it exits by itself.
inline constexpr double kHeadlessRunSeconds = 3.0;

/// Runs the game. Returns the process exit code: 0 on a normal quit or when every script
/// expectation held, 1 when one failed (or the game could not start), 2 for a bad script or
/// a start scene that does not exist (the known scenes are listed on stderr).
int RunApp(const AppOptions& options);

/// The options of the running app (defaults outside RunApp).
const AppOptions& RunningAppOptions();

/// One polled SDL event: quit requests it; the window becoming unseen (minimised, hidden, a
/// phone app sent to the background) pauses and its return resumes; focus lost / gained are
/// forwarded to Application and to the engine's components; Escape and the back key press the
/// back button (Application::NotifyBack); then Input gets the event.
void HandleAppEvent(const SDL_Event& event, Engine& engine, WindowState& window);

/// True when the machine has no display to open a window on.
bool NoDisplay();

}  // namespace engine
