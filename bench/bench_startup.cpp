// Start-up cost, headless: process start to the first drawn frame of the loading screen and
// to the "Game" scene, against the floor of a bare SDL program that opens the same window
// and presents one frame (this program run with --floor). Headless runs step a manual
// clock, so the loading screen's mandated 1.5 s costs frames, not waiting. Beside them, our
// own work on the way: importing the catalogues and loading the player's data.
#include <SDL.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "data/CategoryDb.h"
#include "data/DressDb.h"
#include "data/GameState.h"
#include "data/ItemDb.h"
#include "data/UserSaveData.h"
#include "platform/core/Log.h"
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

// Milliseconds from starting `command` to the first output line that begins with
// "screenshot" (the game's script driver prints one per screenshot, the floor one after its
// present), so the shutdown of either is not counted.
double TimeToMark(const std::string& command) {
  auto start = Clock::now();
  FILE* out = popen(("stdbuf -oL " + command).c_str(), "r");
  if (!out) return -1;
  double ms = -1;
  char line[512];
  while (std::fgets(line, sizeof line, out))
    if (ms < 0 && std::string(line).rfind("screenshot", 0) == 0)
      ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
  if (pclose(out) != 0 || ms < 0) std::fprintf(stderr, "failed: %s\n", command.c_str());
  return ms;
}

int Floor() {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  SDL_Window* window = SDL_CreateWindow("Pinafore", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, 540, 960, 0);
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
  SDL_SetRenderDrawColor(renderer, 255, 228, 239, 255);
  SDL_RenderClear(renderer);
  SDL_RenderPresent(renderer);
  std::printf("screenshot presented\n");
  std::fflush(stdout);
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}

// `fresh`: a first start, which also creates the player's store (several flushes to disk).
double GameRun(const fs::path& dir, const std::string& script, bool fresh) {
  if (fresh) fs::remove_all(dir / "data");
  std::ofstream(dir / "script.txt") << script;
  return TimeToMark("sh -c \"cd '" + dir.string() + "' && '" + PINAFORE_BINARY +
                    "' --headless --data-dir data --script script.txt 2> /dev/null\"");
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

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1 && std::string(argv[1]) == "--floor") return Floor();
  fs::path dir = fs::temp_directory_path() / ("pinafore-bench-startup-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  std::string self = fs::canonical("/proc/self/exe").string();

  const std::string firstFrameScript = "screenshot first.png\n";
  const std::string toGameScript = "until Canvas/UIMain active timeout 30\nscreenshot game.png\n";
  std::vector<double> floor, firstFrame, toGame, firstFrameFresh, own;
  for (int i = 0; i < kRuns; ++i) {
    floor.push_back(TimeToMark("'" + self + "' --floor"));
    firstFrameFresh.push_back(GameRun(dir, firstFrameScript, true));
    firstFrame.push_back(GameRun(dir, firstFrameScript, false));
    toGame.push_back(GameRun(dir, toGameScript, false));
    own.push_back(OwnWork());
  }
  fs::remove_all(dir);

  double f = Median(floor), first = Median(firstFrame);
  std::printf("bare SDL window + one frame (floor):  %7.1f ms\n", f);
  std::printf("pinafore to first loading frame:      %7.1f ms  (%.2fx the floor; target within 2x)\n", first,
              first / f);
  std::printf("  the same on a first start:          %7.1f ms  (creating the player's store)\n",
              Median(firstFrameFresh));
  std::printf("pinafore to the Game scene:           %7.1f ms  (the 1.5 s display time is stepped, not waited)\n",
              Median(toGame));
  std::printf("our own work (catalogues, save data): %7.1f ms  (target at most 150 ms)\n", Median(own));
  return 0;
}
