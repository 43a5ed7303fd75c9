// The photo feed's memory: the real game started headless on a data folder holding 1 and then
// 200 shows, each with its 1080×1920 picture, opens the feed from the theme selection and
// scrolls it from the top to the bottom and back. Each run is a process of its own; printed:
// its peak memory and how far the 200-post feed is above the one-post feed (the goal: within
// 40 MB, whatever the number of posts).
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "data/DollShowItemData.h"
#include "framework/JsonSafety.h"
#include "platform/render/PixelImage.h"
#include "platform/storage/Prefs.h"

namespace {

namespace fs = std::filesystem;

struct Run {
  double peakMb = 0;
  bool ok = false;
};

Run Measure(const fs::path& dir, std::vector<std::string> args) {
  std::fflush(stdout);  // or the child would print what is waiting here too
  pid_t child = fork();
  if (child == 0) {
    if (chdir(dir.c_str()) != 0) _exit(127);
    std::freopen("/dev/null", "w", stdout);
    std::freopen("/dev/null", "w", stderr);
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    _exit(127);
  }
  int status = 0;
  rusage usage{};
  wait4(child, &status, 0, &usage);
  return {usage.ru_maxrss / 1024.0, WIFEXITED(status) && WEXITSTATUS(status) == 0};
}

// A data folder whose player has played `posts` shows, each with a picture of its own.
void Prepare(const fs::path& data, int posts) {
  fs::create_directories(data);
  engine::PixelImage picture;
  picture.width = 1080;
  picture.height = 1920;
  picture.rgba.resize(1080 * 1920 * 4);
  for (std::size_t i = 0; i < picture.rgba.size(); ++i) picture.rgba[i] = static_cast<std::uint8_t>(i * 7 % 251);
  const fs::path first = data / "Screenshot-first.png";
  engine::SavePng(picture, first);
  Kova::Json results = Kova::Json::array(), names = Kova::Json::array();
  for (int i = 0; i < posts; ++i) {
    const std::string name = "/Screenshot-01-01-2026-10-" + std::to_string(10 + i / 60) + "-" + std::to_string(10 + i % 60) + ".png";
    fs::copy_file(first, data / name.substr(1), fs::copy_options::overwrite_existing);
    DollShowItemData show;
    show.id = name;
    show.heart = 10 + i;
    show.theme = "Beach";
    show.dollDataShow.uid = "doll-" + std::to_string(i);
    results.push_back(show);
    names.push_back(name);
  }
  fs::remove(first);
  auto prefs = engine::Prefs::Open(data / "prefs.sqlite");
  if (!prefs) return;
  prefs->SetString("UserData.dollShowItemData", results.dump());
  prefs->SetString("UserData.filePathPicture", names.dump());
  prefs->SetString("FirstPlayIdolModeSession", "01/01/2026 10:00:00");
  for (int step = 0; step <= 18; ++step) prefs->SetString("TouchStep" + std::to_string(step), "TouchStep0");
  prefs->Save();
}

std::string Script() {
  std::string script =
      "until Canvas/UIMain active timeout 30\nwait 1\n"
      "tap Canvas/UIMain/ScrollView/PanelChooseMode/ShowMode/BtnModeShow\n"
      "until Canvas/UISelectTheme active timeout 3\nwait 0.5\n"
      "tap Canvas/UISelectTheme/RewardButtons/BtnShowInstagram\n"
      "until Canvas/UIInstagram active timeout 3\nwait 1\n";
  // Down the whole feed (a hundred rows of two posts), then back up.
  for (int i = 0; i < 90; ++i) script += "drag 540 1100 540 500 0.1\nframes 2\n";
  for (int i = 0; i < 90; ++i) script += "drag 540 500 540 1100 0.1\nframes 2\n";
  return script + "wait 1\n";
}

}  // namespace

int main() {
  const fs::path dir = fs::temp_directory_path() / ("pinafore-bench-feed-" + std::to_string(::getpid()));
  std::printf("photo feed opened from the themes and scrolled through, headless 540x960\n");
  double onePost = 0;
  for (int posts : {1, 200}) {
    fs::remove_all(dir);
    Prepare(dir / "data", posts);
    std::ofstream(dir / "script.txt") << Script();
    Run run = Measure(dir, {PINAFORE_BINARY, "--headless", "--data-dir", "data", "--script", "script.txt"});
    std::printf("%3d post%s %s peak %7.1f MB\n", posts, posts == 1 ? " " : "s", run.ok ? "  " : "!!", run.peakMb);
    if (posts == 1) {
      onePost = run.peakMb;
    } else {
      std::printf("200 posts over 1 post: %+.1f MB (goal: within 40 MB)\n", run.peakMb - onePost);
    }
  }
  fs::remove_all(dir);
  return 0;
}
