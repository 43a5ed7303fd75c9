// A 60-second scripted headless run of the game (start-up, then a minute in the "Game"
// scene), against two floors run the same way: the fair floor is a bare SDL program drawing
// the loading screen's background picture every frame for the same number of frames, the
// bare floor one that only clears and presents, both with the game's headless video set-up
// (one rasteriser thread unless LP_NUM_THREADS says otherwise). Each side is a process of
// its own; printed: wall time, core time (user + system, all threads), peak memory and the
// time from the last frame to the process' exit.
#include <SDL.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "FloorWindow.h"
#include "platform/core/Allocator.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kGameSeconds = 60, kFps = 60;

struct Run {
  double wallSeconds = 0, coreSeconds = 0, peakMb = 0, exitMs = 0;
  bool ok = false;
};

// Starts `argv` in `dir` with its output on a pipe; the last line starting with "screenshot"
// marks the end of its frames (the exit is timed from there).
Run Measure(const fs::path& dir, std::vector<std::string> args) {
  int out[2];
  if (pipe(out) != 0) return {};
  auto start = Clock::now();
  pid_t child = fork();
  if (child == 0) {
    if (chdir(dir.c_str()) != 0) _exit(127);
    dup2(out[1], 1);
    close(out[0]);
    std::freopen("/dev/null", "w", stderr);
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    _exit(127);
  }
  close(out[1]);
  FILE* lines = fdopen(out[0], "r");
  Clock::time_point lastFrame = start;
  char line[512];
  while (std::fgets(line, sizeof line, lines))
    if (std::string(line).rfind("screenshot", 0) == 0) lastFrame = Clock::now();
  std::fclose(lines);
  int status = 0;
  rusage usage{};
  wait4(child, &status, 0, &usage);
  auto end = Clock::now();
  Run run;
  run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  run.wallSeconds = std::chrono::duration<double>(end - start).count();
  run.coreSeconds = usage.ru_utime.tv_sec + usage.ru_utime.tv_usec / 1e6 + usage.ru_stime.tv_sec +
                    usage.ru_stime.tv_usec / 1e6;
  run.peakMb = usage.ru_maxrss / 1024.0;
  run.exitMs = std::chrono::duration<double, std::milli>(end - lastFrame).count();
  return run;
}

// A floor: `frames` headless frames of the background picture (fair) or of a clear (bare),
// each finished by a one-pixel read-back like the game's.
int Floor(bool fair, int frames) {
  engine::SetAllocatorThresholds();
  UseHeadlessVideo();
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  {
    FloorWindow floor(fair);
    for (int i = 0; i < frames; ++i) floor.DrawFrame();
    std::printf("screenshot done\n");
    std::fflush(stdout);
  }
  SDL_Quit();
  return 0;
}

void Print(const char* what, const Run& r) {
  std::printf("%-34s %s wall %6.2f s  core %6.2f s  peak %7.1f MB  exit %6.1f ms\n", what, r.ok ? "  " : "!!",
              r.wallSeconds, r.coreSeconds, r.peakMb, r.exitMs);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 2 && std::string(argv[1]) == "--floor") return Floor(std::string(argv[2]) == "fair", std::atoi(argv[3]));
  fs::path dir = fs::temp_directory_path() / ("pinafore-bench-headless-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  std::string self = fs::canonical("/proc/self/exe").string();
  // The start-up takes some frames of its own: the game's run has at least the floors' count.
  std::ofstream(dir / "script.txt") << "until Canvas/UIMain active timeout 30\nwait " << kGameSeconds
                                    << "\nscreenshot end.png\n";
  const std::string frames = std::to_string(kGameSeconds * kFps);
  Run game = Measure(dir, {PINAFORE_BINARY, "--headless", "--data-dir", "data", "--script", "script.txt"});
  Run fair = Measure(dir, {self, "--floor", "fair", frames});
  Run bare = Measure(dir, {self, "--floor", "bare", frames});
  fs::remove_all(dir);
  std::printf("%d s of game time at %d frames a second, headless (%s frames for the floors)\n", kGameSeconds, kFps,
              frames.c_str());
  Print("engine (start-up + Game scene)", game);
  Print("fair floor (background picture)", fair);
  Print("bare floor (clear + present)", bare);
  if (fair.coreSeconds > 0 && fair.peakMb > 0)
    std::printf("engine / fair floor: core %.2fx (goal: one core, %.2f cores busy on average), peak memory %.2fx, "
                "exit %.0f ms (goal under 1 s)\n",
                game.coreSeconds / fair.coreSeconds, game.coreSeconds / game.wallSeconds, game.peakMb / fair.peakMb,
                game.exitMs);
  return 0;
}
