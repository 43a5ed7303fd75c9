#include "platform/app/AppShell.h"

#include <SDL.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <memory>
#include <random>
#include <sstream>

#include "platform/app/Application.h"
#include "platform/app/DesktopWindow.h"
#include "platform/app/FrameLoop.h"
#include "platform/app/ScriptDriver.h"
#include "platform/audio/AudioDevice.h"
#include "platform/core/Clock.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/net/WebRequest.h"
#include "platform/render/PictureWriter.h"
#include "platform/render/Renderer.h"
#include "platform/sdk/Sdk.h"
#include "platform/sdk/ServicesConfig.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Prefs.h"
#include "platform/storage/Resources.h"
#include "platform/ui/EventSystem.h"

namespace engine {

namespace {

AppOptions g_options;

constexpr int kWindowWidth = 540, kWindowHeight = 960;
constexpr const char* kIconPicture = "sprites/ui/app_icon.png";

// A window that fits the display's usable area (a headless frame is always the full size).
// The frame around it is not known yet; AdoptDesktopWindow fits it again once shown.
RendererConfig FirstWindow(bool headless) {
  RendererConfig config{kWindowWidth, kWindowHeight};
  SDL_Rect usable;
  if (headless || SDL_GetDisplayUsableBounds(0, &usable) != 0) return config;
  WindowBox box = FitWindow({usable.x, usable.y, usable.w, usable.h}, kWindowWidth, kWindowHeight, {});
  config.width = box.width;
  config.height = box.height;
  return config;
}

// A script that cannot run at all: nothing, with the reasons on stderr.
std::optional<Script> LoadScript(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    std::cerr << file.string() << ": cannot read the script\n";
    return std::nullopt;
  }
  std::stringstream text;
  text << in.rdbuf();
  Script script = ParseScript(text.str());
  if (!script.errors.empty()) {
    for (const std::string& e : script.errors) std::cerr << file.string() << ": " << e << "\n";
    if (script.moreErrors > 0) std::cerr << file.string() << ": and " << script.moreErrors << " more problems\n";
    return std::nullopt;
  }
  return script;
}

void PumpEvents(Engine& engine, WindowState& window) {
  SDL_Event e;
  while (SDL_PollEvent(&e)) HandleAppEvent(e, engine, window);
}

// Nothing to show and no game time passing: sleep until the window comes back.
void WaitWhileUnseen(Engine& engine, WindowState& window) {
  SDL_Event e;
  while (!window.running() && !window.lost() && !engine.QuitRequested())
    if (SDL_WaitEventTimeout(&e, 250)) HandleAppEvent(e, engine, window);
}

std::uint64_t ChooseSeed(const AppOptions& options, bool headless) {
  if (options.seed) return *options.seed;
  if (headless) return 1;  // headless runs replay the same way
  return std::random_device{}();
}

// False (said on stderr) when another game uses the data folder.
bool OpenStorage(const AppOptions& options) {
  DataFolder::SetMain(DataFolder::Open(options.dataDir));
  if (!DataFolder::Main().Lock()) {
    std::cerr << "pinafore: the data folder \"" << DataFolder::Main().Path().string()
              << "\" is in use by another game\n";
    return false;
  }
  DataFolder::Main().RemoveStaleTemporaryFiles();
  Prefs::SetMain(Prefs::Open(DataFolder::Main().Path() / Prefs::kFileName));
  if (!options.assetsDir.empty()) Resources::SetFolder(options.assetsDir);
  // Before any stand-in is first used: they read their behaviour from it.
  ServicesConfig::LoadMain(options.servicesPath);
  return true;
}

// A headless run has nobody to look at a browser; the address is logged instead.
void KeepBrowserClosed() {
  Application::SetUrlOpener([](const std::string& url) { Log::Info("AppShell: would open " + url); });
}

int DisplayRate(SDL_Window* window) {
  SDL_DisplayMode mode;
  int display = window ? SDL_GetWindowDisplayIndex(window) : 0;
  if (SDL_GetCurrentDisplayMode(display < 0 ? 0 : display, &mode) == 0 && mode.refresh_rate > 0)
    return mode.refresh_rate;
  return 60;
}

// A script starts once the first frame is on screen (laid out and drawn), as a player would.
bool ScriptGoesOn(ScriptDriver& driver, const Engine& engine) { return engine.frameCount() == 0 || driver.BeforeFrame(); }

// What the first frame does not need starts once it is on screen.
void AfterFirstFrame(const Engine& engine) {
  if (engine.frameCount() != 1) return;
  AudioDevice::Open();
  WebRequest::ReleaseHeld();
}

// Headless: every frame is exactly 1/fps of game and real time on the manual clock. Each
// frame is finished before the next starts: otherwise the GL driver queues frame after frame
// on all cores, its memory grows with the queue, and the exit waits for all of it.
void RunHeadless(Engine& engine, Renderer& renderer, ScriptDriver* driver, const AppOptions& options, int fps) {
  const long framesWithoutScript = std::lround(kHeadlessRunSeconds * fps);
  WindowState window;
  using Clock = std::chrono::steady_clock;
  while (!engine.QuitRequested()) {
    PumpEvents(engine, window);
    if (driver ? !ScriptGoesOn(*driver, engine) : engine.frameCount() >= framesWithoutScript) break;
    Clock::time_point start = Clock::now();
    engine.Step(1);
    Clock::time_point stepped = Clock::now();
    renderer.RenderFrame();
    renderer.FinishFrame();
    if (options.frameReport)
      options.frameReport({std::chrono::duration<double>(stepped - start).count(),
                           std::chrono::duration<double>(Clock::now() - stepped).count(),
                           renderer.stats().shadedScreens, renderer.stats().textureChanges,
                           driver ? driver->screenshots() : 0,
                           driver ? driver->lastScreenshot() : std::string()});
    // Photos being written are answered in the next frame, however fast the disk: the run
    // replays the same way. (The writing itself overlapped this frame's drawing.)
    PictureWriter::Main().WaitIdle();
    AfterFirstFrame(engine);
  }
}

// Everything a run owns. On the web it outlives RunApp, which returns while the game goes on.
struct Session {
  ManualClock clock;  // headless runs' time
  std::unique_ptr<Engine> engine;
  std::unique_ptr<Renderer> renderer;
  std::unique_ptr<ScriptDriver> driver;
  WindowState window;
  bool drawing = true;
};

// One windowed frame; false once the game is over. Nothing is drawn while the window cannot
// be seen.
bool WindowedFrame(Session& s) {
  Engine& engine = *s.engine;
  PumpEvents(engine, s.window);
  if (s.window.lost()) {
    Log::Warning("AppShell: the window was closed from outside; quitting");
    engine.RequestQuit();
    return false;
  }
  if (engine.QuitRequested() || (s.driver && !ScriptGoesOn(*s.driver, engine))) return false;
  engine.RunFrame();
  if (s.window.drawing() != s.drawing) {
    s.drawing = s.window.drawing();
    Log::Info(s.drawing ? "AppShell: the window can be seen again; drawing resumes"
                        : "AppShell: the window is covered; drawing stops");
  }
  if (s.drawing) s.renderer->RenderFrame();
  AfterFirstFrame(engine);
  return true;
}

// Ends a run, saving what the game still holds; returns the run's exit code (1 when the
// start scene could not be loaded).
int CloseSession(Session& s, bool loaded) {
  const int code = !loaded ? 1 : s.driver ? s.driver->exitCode() : 0;
  s.driver.reset();
  s.engine.reset();           // OnDestroy steps may still write prefs
  WebRequest::ReleaseHeld();  // their owners are gone; nothing is held for a later run
  sdk::ResetAll();            // the analytics stand-in writes what it still holds
  Prefs::Main().Save();
  s.renderer.reset();
  AudioDevice::Close();
  return code;
}

}  // namespace

const AppOptions& RunningAppOptions() { return g_options; }

void HandleAppEvent(const SDL_Event& e, Engine& engine, WindowState& window) {
  if (window.Handle(e)) {
    Application::NotifyPause(!window.running());
    engine.SetPaused(!window.running());
  }
  auto focus = [&](bool focused) {
    Application::NotifyFocus(focused);
    engine.SetFocused(focused);
  };
  switch (e.type) {
    case SDL_QUIT: engine.RequestQuit(); break;
    case SDL_KEYDOWN:
      // The phone's back button: Escape on a desktop, the back key on Android.
      if (!e.key.repeat && (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK))
        Application::NotifyBack();
      break;
    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST: focus(false); break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: focus(true); break;
        default: break;
      }
      break;
    default: break;
  }
  Input::HandleEvent(e);
}

bool NoDisplay() {
#if defined(__linux__) && !defined(__ANDROID__)
  auto set = [](const char* name) {
    const char* v = std::getenv(name);
    return v && *v;
  };
  return !set("DISPLAY") && !set("WAYLAND_DISPLAY");
#else
  return false;
#endif
}

int RunApp(const AppOptions& options) {
  g_options = options;
  if (!SceneManager::IsRegistered(options.startScene)) {
    std::cerr << "pinafore: no scene \"" << options.startScene << "\"; the scenes are:";
    for (const std::string& name : SceneManager::RegisteredNames()) std::cerr << " " << name;
    std::cerr << "\n";
    return 2;
  }
  std::optional<Script> script;
  if (!options.scriptPath.empty()) {
    script = LoadScript(options.scriptPath);
    if (!script) return 2;  // bad scripts are refused before anything runs
  }
  const bool headless = options.headless || NoDisplay();
  const int fps = options.fps > 0 ? options.fps : 60;
  if (headless) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // A headless run is mostly one of many side by side (tests, CI, automation): Mesa's
    // software rasteriser would otherwise spread every frame over all cores. Whoever runs
    // one alone and wants it faster sets LP_NUM_THREADS (the demo in scripts/play does).
    setenv("LP_NUM_THREADS", "1", 0);
  } else {
    SDL_SetHint(SDL_HINT_RENDER_VSYNC, "1");
  }
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    std::cerr << "pinafore: cannot start SDL: " << SDL_GetError() << "\n";
    return 1;
  }
  if (!OpenStorage(options)) {
    SDL_Quit();
    return 2;
  }
  if (headless) KeepBrowserClosed();

  auto session = std::make_shared<Session>();
  EngineConfig config;
  config.seed = ChooseSeed(options, headless);
  if (headless) {
    config.clock = &session->clock;
    config.fixedStep = 1.0 / fps;
  }
  session->engine = std::make_unique<Engine>(config);
  EventSystem::InstallFrameHook(*session->engine);
  // A store that could not be written gets its pending changes once it can be again.
  session->engine->AddHook(FramePhase::Dispatch,
                           [&engine = *session->engine] { Prefs::Main().RetryWhenDue(engine.unscaledTime()); });
  session->renderer = std::make_unique<Renderer>(FirstWindow(headless));
  std::string icon = Resources::PathOf(kIconPicture).value_or("").string();
  const GameWindow window{session->renderer->window(), kWindowWidth, kWindowHeight, icon.c_str(),
                          DisplayRate(session->renderer->window())};
  if (!headless && window.window) ShowGameWindow(window);

  // Made before the scene loads, so the script's `log` also shows the start-up lines.
  if (script)
    session->driver = std::make_unique<ScriptDriver>(std::move(*script), options.scriptPath.filename().string(),
                                                     std::cout, std::cerr);
  // Web requests made before the first frame is on screen wait for it, in their order.
  WebRequest::HoldNewRequests();
  const bool loaded = session->engine->Scenes().LoadScene(options.startScene);
  if (!loaded) std::cerr << "pinafore: cannot load the scene \"" << options.startScene << "\"\n";
  if (!headless) {
    return RunFrames(window, {[session, loaded] { return loaded && WindowedFrame(*session); },
                              [session] { WaitWhileUnseen(*session->engine, session->window); },
                              [session, loaded] { return CloseSession(*session, loaded); }});
  }
  if (loaded) RunHeadless(*session->engine, *session->renderer, session->driver.get(), options, fps);
  int code = CloseSession(*session, loaded);
  SDL_Quit();
  return code;
}

}  // namespace engine
