// Start-up cost, headless: process start to the first presented frame of the loading screen
// and to the "Game" scene, against two floors run as programs of their own (this program run
// with --floor): the fair floor opens the same window and loads, draws and presents the
// loading screen's background picture; the bare floor presents a clear. Every side finishes
// its frame (a one-pixel read-back) before printing its mark, the game included (its script
// driver runs the first command, `log`, right after the first present). Headless runs step a
// manual clock, so the loading screen's mandated 1.5 s costs frames, not waiting. Beside them,
// our own work on the way: importing the catalogues and loading the player's data.
#include <SDL.h>
#include <SDL_image.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "FloorWindow.h"
#include "data/CategoryDb.h"
#include "data/DressDb.h"
#include "data/GameState.h"
#include "data/ItemDb.h"
#include "data/UserSaveData.h"
#include "platform/core/Allocator.h"
#include "platform/core/Log.h"
#include "platform/render/PixelImage.h"
#include "platform/storage/Prefs.h"
#include "platform/storage/Resources.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kRuns = 7;

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

double MillisecondsOf(const std::function<void()>& work) {
  auto start = Clock::now();
  work();
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Milliseconds from starting `command` to the first output line starting with `mark`, so the
// shutdown is not counted.
double TimeToMark(const std::string& command, const std::string& mark) {
  auto start = Clock::now();
  FILE* out = popen(("stdbuf -oL " + command).c_str(), "r");
  if (!out) return -1;
  double ms = -1;
  char line[512];
  while (std::fgets(line, sizeof line, out))
    if (ms < 0 && std::string(line).rfind(mark, 0) == 0)
      ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
  if (pclose(out) != 0 || ms < 0) std::fprintf(stderr, "failed: %s\n", command.c_str());
  return ms;
}

int Floor(bool fair) {
  engine::SetAllocatorThresholds();
  UseHeadlessVideo();
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  {
    FloorWindow floor(fair);
    floor.DrawFrame();
    std::printf("presented\n");
    std::fflush(stdout);
  }
  SDL_Quit();
  return 0;
}

// `fresh`: a first start, which also creates the player's store (several flushes to disk).
double GameRun(const fs::path& dir, const std::string& script, const std::string& mark, bool fresh) {
  if (fresh) fs::remove_all(dir / "data");
  std::ofstream(dir / "script.txt") << script;
  return TimeToMark("sh -c \"cd '" + dir.string() + "' && '" + PINAFORE_BINARY +
                        "' --headless --data-dir data --script script.txt 2> /dev/null\"",
                    mark);
}

double OwnWork() {
  engine::Log::SetEchoToStderr(false);
  engine::Resources::SetFolder(PINAFORE_BENCH_ASSETS);
  engine::Prefs::SetMain(engine::Prefs::InMemory());
  double ms = MillisecondsOf([] {
    CategoryDb::Asset().ImportFromJson();
    ItemDb::Asset().ImportFromJson();
    DressDb::Asset().ImportFromJson();
    GameState state;
    UserSaveData save(state, DressDb::Asset(), CategoryDb::Asset());
    save.LoadUserData();
  });
  engine::Log::SetEchoToStderr(true);
  return ms;
}

// Encoding the game's own 540x960 screenshot: SDL_image's encoder against ours, medians.
void PrintPngEncoding(const fs::path& dir) {
  auto frame = engine::LoadPng(dir / "game.png");
  if (!frame) return;
  std::vector<double> ours, sdl;
  for (int i = 0; i < kRuns; ++i) {
    ours.push_back(MillisecondsOf([&] { engine::SavePng(*frame, dir / "ours.png"); }));
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(frame->rgba.data(), frame->width, frame->height, 32,
                                                              frame->width * 4, SDL_PIXELFORMAT_RGBA32);
    sdl.push_back(MillisecondsOf([&] { IMG_SavePNG(surface, (dir / "sdl.png").c_str()); }));
    SDL_FreeSurface(surface);
  }
  std::printf("screenshot 540x960 encoded and written: %.1f ms (%ju bytes) vs IMG_SavePNG %.1f ms (%ju bytes)\n",
              Median(ours), static_cast<std::uintmax_t>(fs::file_size(dir / "ours.png")), Median(sdl),
              static_cast<std::uintmax_t>(fs::file_size(dir / "sdl.png")));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 2 && std::string(argv[1]) == "--floor") return Floor(std::string(argv[2]) == "fair");
  fs::path dir = fs::temp_directory_path() / ("pinafore-bench-startup-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  std::string self = fs::canonical("/proc/self/exe").string();

  // The first line of the log the script prints marks the first present.
  const std::string firstFrameScript = "log\n";
  const std::string toGameScript = "until Canvas/UIMain active timeout 30\nscreenshot game.png\n";
  std::vector<double> fairFloor, bareFloor, firstFrame, toGame, firstFrameFresh, own;
  for (int i = 0; i < kRuns; ++i) {
    fairFloor.push_back(TimeToMark("'" + self + "' --floor fair", "presented"));
    bareFloor.push_back(TimeToMark("'" + self + "' --floor bare", "presented"));
    firstFrameFresh.push_back(GameRun(dir, firstFrameScript, "[", true));
    firstFrame.push_back(GameRun(dir, firstFrameScript, "[", false));
    toGame.push_back(GameRun(dir, toGameScript, "screenshot", false));
    own.push_back(OwnWork());
  }
  PrintPngEncoding(dir);
  fs::remove_all(dir);

  double fair = Median(fairFloor), bare = Median(bareFloor), first = Median(firstFrame);
  std::printf("fair floor (window, background picture loaded, drawn, presented): %7.1f ms\n", fair);
  std::printf("bare floor (window, a clear presented):                           %7.1f ms\n", bare);
  std::printf("pinafore to first loading frame presented:                        %7.1f ms  (%.2fx the fair "
              "floor, target 1.5x or less; %.2fx the bare floor)\n",
              first, first / fair, first / bare);
  std::printf("  the same on a first start:                                      %7.1f ms  (creating the player's "
              "store)\n",
              Median(firstFrameFresh));
  std::printf("pinafore to the Game scene:                                       %7.1f ms  (the 1.5 s display time "
              "is stepped, not waited)\n",
              Median(toGame));
  std::printf("our own work (catalogues, save data):                             %7.1f ms  (target at most 150 "
              "ms)\n",
              Median(own));
  return 0;
}
