// Frame times of a scripted session: the shipped rewards script played headless in this
// process (start-up, the home screen, the daily, online and gift-pack screens), each frame
// split into the game's own work (the engine's frame: input, updates, routines, destroys) and
// the driver's (drawing, presenting and finishing the frame). Beside it, two floors in the
// same process and allocator state: the fair floor draws the loading background picture a
// frame, the bare floor presents a clear; both finish each frame the same way.
// Printed: p50, p99 and max of each, in milliseconds.
#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "FloorWindow.h"
#include "platform/app/AppShell.h"
#include "platform/core/Allocator.h"
#include "platform/core/Log.h"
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

}  // namespace

int main() {
  engine::SetAllocatorThresholds();
  fs::path dir = fs::temp_directory_path() / ("pinafore-bench-frames-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  fs::current_path(dir);  // the script's screenshots land here

  scenes::RegisterGameScenes();
  engine::AppOptions options;
  options.headless = true;
  options.dataDir = dir / "data";
  options.scriptPath = fs::path(PINAFORE_BENCH_ASSETS) / "scripts" / "rewards.txt";
  Distribution game, driver, whole;
  options.frameTimes = [&](double gameSeconds, double drawSeconds) {
    game.ms.push_back(gameSeconds * 1000);
    driver.ms.push_back(drawSeconds * 1000);
    whole.ms.push_back((gameSeconds + drawSeconds) * 1000);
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

  std::printf("scripted session (rewards.txt, headless): %s\n",
              code == 0 ? "every expectation held" : "FAILED, figures of a partial run");
  Print("engine frame (game work + driver)", whole);
  Print("  game work (engine frame)", game);
  Print("  driver (draw, present, finish)", driver);
  Print("fair floor (background picture, present, finish)", fair);
  Print("bare floor (clear, present, finish)", bare);
  std::printf("the game's own work is %.1f %% of the engine frame at p50 (the floors draw one picture, the game "
              "its whole screen: they bound the driver's fixed cost, not the frame)\n",
              100 * game.At(0.5) / whole.At(0.5));
  return 0;
}
