// Frame times of a scripted session: a shipped flow (`bench_frames FLOW`, a script of
// assets/scripts, default rewards) played headless in this process, each frame split into
// the game's own work (the engine's frame: input, updates, routines, destroys) and the
// driver's (drawing, presenting and finishing the frame), with the pixels it shaded. Beside
// it, two floors in the same process and allocator state: the fair floor draws the loading
// background picture a frame, the bare floor presents a clear; both finish each frame the
// same way. Printed: p50, p99 and max of each in milliseconds; per screen of the script (the
// frames leading to each of its screenshots) the frame times and shaded screens; the shaded
// screens and the longest game work of the whole session.
#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "FloorWindow.h"
#include "platform/app/AppShell.h"
#include "platform/core/Allocator.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/render/Renderer.h"
#include "scenes/DemoScene.h"
#include "scenes/Scenes.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kFloorFrames = 1200;

struct Distribution {
  std::vector<double> ms;
  double At(double fraction) const {
    std::vector<double> sorted = ms;
    std::sort(sorted.begin(), sorted.end());
    return sorted.empty() ? 0 : sorted[std::min(sorted.size() - 1, static_cast<size_t>(fraction * sorted.size()))];
  }
};

void Print(const char* what, const Distribution& d) {
  std::printf("%-50s p50 %6.2f  p99 %6.2f  max %7.2f ms  (%zu frames)\n", what, d.At(0.5), d.At(0.99),
              d.At(1.0), d.ms.size());
}

Distribution Floor(bool fair) {
  Distribution d;
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return d;
  {
    FloorWindow floor(fair);
    for (int i = 0; i < kFloorFrames; ++i) {
      Clock::time_point start = Clock::now();
      floor.DrawFrame();
      d.ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
  }
  SDL_Quit();
  return d;
}

// The frames of one screen of the script, in the order first met.
struct Screen {
  std::string name;
  Distribution frame, shaded, game, textures;
  size_t mostShaded = 0;  // index of its frame that shaded most
};

std::string ScreenName(const std::string& shot) { return fs::path(shot).stem().string(); }

// Frames up to a screenshot belong to the screen it shows; frames after the last one to
// whatever the script did after it; the first `startUpFrames` to the start-up.
std::vector<Screen> ByScreen(const std::vector<engine::FrameReport>& frames, size_t startUpFrames) {
  std::vector<Screen> screens;
  std::map<int, std::string> shotAfter;  // screenshots taken so far -> the next one's name
  for (const engine::FrameReport& f : frames)
    if (f.screenshots > 0) shotAfter.emplace(f.screenshots - 1, ScreenName(f.lastScreenshot));
  std::map<std::string, size_t> index;
  for (size_t i = 0; i < frames.size(); ++i) {
    const engine::FrameReport& f = frames[i];
    auto next = shotAfter.find(f.screenshots);
    std::string name = i < startUpFrames             ? "start-up"
                       : next != shotAfter.end() ? next->second
                       : f.screenshots > 0     ? "after " + ScreenName(f.lastScreenshot)
                                               : "(no screenshot)";
    auto [it, fresh] = index.emplace(name, screens.size());
    if (fresh) screens.push_back({name, {}, {}, {}, {}});
    Screen& s = screens[it->second];
    if (s.shaded.ms.empty() || f.shadedScreens > frames[s.mostShaded].shadedScreens) s.mostShaded = i;
    s.frame.ms.push_back((f.gameSeconds + f.drawSeconds) * 1000);
    s.shaded.ms.push_back(f.shadedScreens);
    s.game.ms.push_back(f.gameSeconds * 1000);
    s.textures.ms.push_back(f.textureChanges);
  }
  return screens;
}

fs::path FlowScript(const std::string& flow) {
  fs::path given(flow);
  if (given.has_extension() && fs::exists(given)) return fs::absolute(given);
  return fs::path(PINAFORE_BENCH_ASSETS) / "scripts" / (flow + ".txt");
}

}  // namespace

int main(int argc, char** argv) {
  engine::SetAllocatorThresholds();
  std::string flow = argc > 1 ? argv[1] : "rewards";
  // --breakdown: per screen, what its most shaded frame shaded, by the object that drew it.
  bool breakdown = argc > 2 && std::string(argv[2]) == "--breakdown";
  std::vector<std::map<std::string, double>> tallies;
  std::map<std::string, double> tally;
  double framePixels = 1;
  fs::path script = FlowScript(flow);
  if (!fs::exists(script)) {
    std::fprintf(stderr, "bench_frames: no flow %s (%s)\n", flow.c_str(), script.string().c_str());
    return 2;
  }
  fs::path dir = fs::temp_directory_path() / ("pinafore-bench-frames-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  fs::current_path(dir);  // the script's screenshots land here

  RegisterDemoScene();
  scenes::RegisterGameScenes();
  engine::AppOptions options;
  options.headless = true;
  options.dataDir = dir / "data";
  options.scriptPath = script;
  // The flows scripts/play plays with options of their own.
  std::string name = script.stem().string();
  if (name == "startup") options.servicesPath = script.parent_path() / "consent-required.json";
  if (name == "demo") options.startScene = "Demo";
  std::vector<engine::FrameReport> frames;
  // Start-up runs until the scene after the loading one has had its first whole frame (the one
  // that builds it and the one that starts its components, behind the loading screen).
  int gameFrames = 0;
  size_t startUpFrames = 0;
  options.frameReport = [&](const engine::FrameReport& f) {
    frames.push_back(f);
    if (breakdown) {
      tallies.push_back(tally);
      if (engine::Renderer* r = engine::Renderer::Current()) {
        r->SetShadeTally(&tally);
        framePixels = r->mapping().Viewport().width * r->mapping().Viewport().height;
      }
    }
    if (gameFrames < 2) startUpFrames = frames.size();
    if (engine::Engine::Current().Scenes().ActiveScene().name() != "Startup") ++gameFrames;
  };
  engine::Log::SetEchoToStderr(false);
  // The script's own lines go nowhere; the figures below go to the real output.
  std::fflush(stdout);
  int output = dup(1), nowhere = open("/dev/null", O_WRONLY);
  dup2(nowhere, 1);
  int code = engine::RunApp(options);
  std::cout.flush();
  std::fflush(stdout);
  dup2(output, 1);
  close(nowhere);
  close(output);
  engine::Log::SetEchoToStderr(true);
  Distribution fair = Floor(true), bare = Floor(false);
  fs::current_path(fs::temp_directory_path());
  fs::remove_all(dir);

  Distribution game, driver, whole, shaded, textures;
  for (const engine::FrameReport& f : frames) {
    textures.ms.push_back(f.textureChanges);
    game.ms.push_back(f.gameSeconds * 1000);
    driver.ms.push_back(f.drawSeconds * 1000);
    whole.ms.push_back((f.gameSeconds + f.drawSeconds) * 1000);
    shaded.ms.push_back(f.shadedScreens);
  }
  std::vector<Screen> screens = ByScreen(frames, startUpFrames);

  std::printf("scripted session (%s, headless): %s\n", script.filename().string().c_str(),
              code == 0 ? "every expectation held" : "FAILED, figures of a partial run");
  std::printf("%-34s %7s %7s %7s   %-13s %s  %s\n", "screen", "frames", "p50 ms", "p99 ms", "shaded p50/max",
              "game max ms", "texture changes p50/max");
  for (const Screen& s : screens)
    std::printf("%-34s %7zu %7.2f %7.2f   %5.2f / %5.2f   %6.2f       %4.0f / %4.0f\n", s.name.c_str(), s.frame.ms.size(),
                s.frame.At(0.5), s.frame.At(0.99), s.shaded.At(0.5), s.shaded.At(1.0), s.game.At(1.0), s.textures.At(0.5),
                s.textures.At(1.0));
  if (breakdown) {
    double frame = framePixels;
    for (const Screen& s : screens) {
      std::printf("%s: frame %zu shades %.2f screens\n", s.name.c_str(), s.mostShaded, frames[s.mostShaded].shadedScreens);
      std::vector<std::pair<double, std::string>> by;
      for (const auto& [who, px] : tallies[s.mostShaded]) by.push_back({px, who});
      std::sort(by.rbegin(), by.rend());
      for (const auto& [px, who] : by)
        if (px >= 0.004 * frame) std::printf("    %5.2f  %s\n", px / frame, who.c_str());
    }
  }
  Print("engine frame (game work + driver)", whole);
  Print("  game work (engine frame)", game);
  Print("  driver (draw, present, finish)", driver);
  Print("fair floor (background picture, present, finish)", fair);
  Print("bare floor (clear, present, finish)", bare);
  std::printf("the game's own work is %.1f %% of the engine frame at p50 (the floors draw one picture, the game "
              "its whole screen: they bound the driver's fixed cost, not the frame)\n",
              100 * game.At(0.5) / whole.At(0.5));
  std::printf("shaded screens: p50 %.2f max %.2f\n", shaded.At(0.5), shaded.At(1.0));
  std::printf("texture changes a frame: p50 %.0f max %.0f\n", textures.At(0.5), textures.At(1.0));
  // The start-up frames build the whole game scene, once, behind the loading screen: they are
  // not a frame a player sees the game stall in.
  double longest = 0;
  std::string where = "none";
  for (const Screen& s : screens)
    if (s.name != "start-up" && s.game.At(1.0) > longest) longest = s.game.At(1.0), where = s.name;
  std::printf("longest game work: %.2f ms (%s)\n", longest, where.c_str());
  return 0;
}
