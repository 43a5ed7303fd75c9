#include "platform/app/AppShell.h"

#include <SDL.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <memory>
#include <random>
#include <sstream>

#include "platform/app/Application.h"
#include "platform/app/ScriptDriver.h"
#include "platform/audio/AudioDevice.h"
#include "platform/core/Clock.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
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
    return std::nullopt;
  }
  return script;
}

void PumpEvents(Engine& engine) {
  SDL_Event e;
  while (SDL_PollEvent(&e)) HandleAppEvent(e, engine);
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

// Headless: every frame is exactly 1/fps of game and real time on the manual clock.
int RunHeadless(Engine& engine, Renderer& renderer, ScriptDriver* driver, int fps) {
  const long framesWithoutScript = std::lround(kHeadlessRunSeconds * fps);
  while (!engine.QuitRequested()) {
    PumpEvents(engine);
    if (driver ? !ScriptGoesOn(*driver, engine) : engine.frameCount() >= framesWithoutScript) break;
    engine.Step(1);
    renderer.RenderFrame();
  }
  return driver ? driver->exitCode() : 0;
}

// Windowed: frames at the display's rate (vsync; a sleep makes up for a driver without it).
int RunWindowed(Engine& engine, Renderer& renderer, ScriptDriver* driver) {
  const double period = 1.0 / DisplayRate(renderer.window());
  const double ticks = static_cast<double>(SDL_GetPerformanceFrequency());
  while (!engine.QuitRequested()) {
    Uint64 start = SDL_GetPerformanceCounter();
    PumpEvents(engine);
    if (driver && !ScriptGoesOn(*driver, engine)) break;
    engine.RunFrame();
    renderer.RenderFrame();
    double spent = static_cast<double>(SDL_GetPerformanceCounter() - start) / ticks;
    if (spent + 0.001 < period) SDL_Delay(static_cast<Uint32>((period - spent) * 1000));
  }
  return driver ? driver->exitCode() : 0;
}

}  // namespace

const AppOptions& RunningAppOptions() { return g_options; }

void HandleAppEvent(const SDL_Event& e, Engine& engine) {
  auto pause = [&](bool paused) {
    Application::NotifyPause(paused);
    engine.SetPaused(paused);
  };
  auto focus = [&](bool focused) {
    Application::NotifyFocus(focused);
    engine.SetFocused(focused);
  };
  switch (e.type) {
    case SDL_QUIT: engine.RequestQuit(); break;
    // The window going to the background pauses the game, like a phone app sent home.
    case SDL_APP_WILLENTERBACKGROUND: pause(true); break;
    case SDL_APP_DIDENTERFOREGROUND: pause(false); break;
    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        case SDL_WINDOWEVENT_MINIMIZED: pause(true); break;
        case SDL_WINDOWEVENT_RESTORED: pause(false); break;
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

std::string ChooseStartScene(const AppOptions& options) {
  if (SceneManager::IsRegistered(options.startScene)) return options.startScene;
  return "Demo";
}

int RunApp(const AppOptions& options) {
  g_options = options;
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

  int code = 1;
  {
    ManualClock clock;
    EngineConfig config;
    config.seed = ChooseSeed(options, headless);
    if (headless) {
      config.clock = &clock;
      config.fixedStep = 1.0 / fps;
    }
    auto engine = std::make_unique<Engine>(config);
    EventSystem::InstallFrameHook(*engine);
    auto renderer = std::make_unique<Renderer>(RendererConfig{kWindowWidth, kWindowHeight});
    AudioDevice::Open();

    // Made before the scene loads, so the script's `log` also shows the start-up lines.
    std::unique_ptr<ScriptDriver> driver;
    if (script)
      driver = std::make_unique<ScriptDriver>(std::move(*script), options.scriptPath.filename().string(), std::cout,
                                              std::cerr);
    std::string scene = ChooseStartScene(options);
    if (scene != options.startScene)
      Log::Info("AppShell: no scene \"" + options.startScene + "\" yet, starting \"" + scene + "\"");
    if (engine->Scenes().LoadScene(scene)) {
      code = headless ? RunHeadless(*engine, *renderer, driver.get(), fps)
                      : RunWindowed(*engine, *renderer, driver.get());
    } else {
      std::cerr << "pinafore: cannot load the scene \"" << scene << "\"\n";
    }
    driver.reset();
    engine.reset();  // OnDestroy steps may still write prefs
    sdk::ResetAll();  // the analytics stand-in writes what it still holds
    Prefs::Main().Save();
    renderer.reset();
    AudioDevice::Close();
  }
  SDL_Quit();
  return code;
}

}  // namespace engine
