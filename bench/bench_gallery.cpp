// A heavy player's home room: the real game started headless on a data folder holding 10, 100
// or 300 saved dolls and a room of 100 placed things (20 copies of dolls and 80 decorations,
// all in view), beside a room of 100 decorations and an empty room, both with 10 saved dolls.
// Each case runs in a process of its own (this program started again with --case), so its
// peak memory (the kernel's maximum resident set of that process, getrusage) is its own. The
// script opens the room from the mode choice, waits, flicks the saved-doll row along (up to 60
// flicks) and half as far back, leaves for the mode choice and comes back. Printed per case:
// the room's frame (p50, p99) while nothing moves and the game's own share of it, the frame
// while the row scrolls, the arrival stall (the longest frame from the tap that opens the room
// until 1.5 s later; the first and the second visit), the world's draw calls and the texture
// changes of a still room frame, and the peak memory; then the ratios the goals are set on.
// `bench_gallery --keep DIR` leaves each case's data folder, log and screenshots in DIR.
#include <sys/resource.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "data/DollData.h"
#include "data/DressDb.h"
#include "data/DressItemType.h"
#include "data/HomeItemSerializedData.h"
#include "data/ItemDb.h"
#include "data/UserSaveData.h"
#include "platform/app/AppShell.h"
#include "platform/core/Allocator.h"
#include "platform/core/Log.h"
#include "platform/render/Renderer.h"
#include "platform/storage/Prefs.h"
#include "platform/storage/Resources.h"
#include "scenes/Scenes.h"

namespace {

namespace fs = std::filesystem;

constexpr int kPlaced = 100;

struct Case {
  const char* name;
  int dolls;       // saved
  int placed;      // things in the room
  int placedDolls; // of which copies of dolls (every placed/placedDolls-th)
};
// The first two rooms differ only by their 100 decorations; the last three only by the saved dolls.
constexpr Case kCases[] = {{"empty room", 10, 0, 0},
                           {"100 items", 10, kPlaced, 0},
                           {"10 dolls", 10, kPlaced, 20},
                           {"100 dolls", 100, kPlaced, 20},
                           {"300 dolls", 300, kPlaced, 20}};
enum { kEmpty, kItems, kTenDolls, kHundredDolls, kThreeHundredDolls };

// The script's screenshots split the frames into phases: before the first, the start-up and
// the mode choice; then the first arrival, the still room, the scrolling row, the way out and
// the second arrival.
enum Phase { kStartUp, kArrival, kStill, kScrolling, kLeaving, kSecondArrival, kAfter };

std::string Script(int dolls) {
  std::string s =
      "until Canvas/UIMain active timeout 30\nwait 1\nscreenshot gallery-00-mode-choice.png\n"
      "tap Canvas/UIMain/ScrollView/PanelChooseMode/DressUpMode/BtnModeDressUp\n"
      "wait 1.5\nscreenshot gallery-01-arrived.png\n"
      "wait 3\nscreenshot gallery-02-room.png\n";
  // A card is 370 reference pixels of the row; a flick moves it about 900.
  int flicks = std::min(60, dolls * 370 / 900 + 1);
  for (int i = 0; i < flicks; ++i) s += "drag 900 1530 200 1530 0.1\nframes 2\n";
  s += "wait 1\nscreenshot gallery-03-scrolled.png\n";
  for (int i = 0; i < flicks / 2; ++i) s += "drag 200 1530 900 1530 0.1\nframes 2\n";
  s += "wait 1\nscreenshot gallery-04-scrolled-back.png\n"
       "tap Canvas/UIHome/TopBar/BtnChooseMode\nuntil Canvas/UIMain active timeout 3\nwait 1\n"
       "screenshot gallery-05-left.png\n"
       "tap Canvas/UIMain/ScrollView/PanelChooseMode/DressUpMode/BtnModeDressUp\n"
       "wait 1.5\nscreenshot gallery-06-back.png\n";
  return s;
}

// Doll n wears the n-th item (wrapping) of every type the catalogue has.
DollData Outfit(const DressDb& dressDb, int n) {
  DollData d;
  d.uid = "doll-" + std::to_string(n);
  for (int t = 0; t < 21; ++t) {
    auto items = dressDb.ItemsOfType(static_cast<DressItemType>(t));
    if (items.empty()) continue;
    if (DollItemData* slot = d.Slot(static_cast<DressItemType>(t)))
      slot->code = items[static_cast<size_t>(n) % items.size()]->code;
  }
  return d;
}

// The room's things spread over the part of the room above the gallery, front to back: the
// same in every case (the placed dolls are copies of the first twenty outfits).
std::vector<HomeItemSerializedData> Room(const DressDb& dressDb, const ItemDb& itemDb, const Case& c) {
  std::vector<ItemDataRef> decorations;
  for (ItemType type : {ItemType::Emoticon, ItemType::ChatFrame, ItemType::Alphabet, ItemType::Pet})
    for (const ItemDataRef& item : itemDb.ItemsOfType(type)) decorations.push_back(item);
  std::vector<HomeItemSerializedData> room;
  for (int i = 0; i < c.placed; ++i) {
    HomeItemSerializedData item;
    item.position = {-4.0f + 8.0f * static_cast<float>(i % 10) / 9, -1.0f + 7.5f * static_cast<float>(i / 10) / 9, 0};
    item.LayerIndex = i;
    if (c.placedDolls > 0 && i % (c.placed / c.placedDolls) == 0) {
      item._type = ItemType::Character;
      item._dollData = Outfit(dressDb, i / (c.placed / c.placedDolls));
    } else if (!decorations.empty()) {
      const ItemData& decoration = *decorations[static_cast<size_t>(i * 7) % decorations.size()];
      item._type = decoration.type;
      item._itemData = decoration;
    }
    room.push_back(std::move(item));
  }
  return room;
}

bool Prepare(const fs::path& data, const Case& c) {
  fs::create_directories(data);
  DressDb dressDb;
  ItemDb itemDb;
  if (!dressDb.ImportFromJson() || !itemDb.ImportFromJson()) return false;
  Kova::Json dolls = Kova::Json::array();
  for (int n = 0; n < c.dolls; ++n) dolls.push_back(Outfit(dressDb, n));
  auto prefs = engine::Prefs::Open(data / "prefs.sqlite");
  if (!prefs) return false;
  prefs->SetString(std::string(UserSaveData::dollsKey), dolls.dump());
  prefs->SetString("HomeItemData", Kova::Json(Room(dressDb, itemDb, c)).dump());
  prefs->SetString("FirstPlayIdolModeSession", "01/01/2026 10:00:00");
  prefs->SetInt("RateMyGame", 1);  // asked long ago: no rating question over the mode choice
  for (int step = 0; step <= 18; ++step) prefs->SetString("TouchStep" + std::to_string(step), "TouchStep0");
  return prefs->Save();
}

struct Sample {
  int phase;
  double ms, gameMs;
  int drawCalls, textureChanges;
};

double At(std::vector<double> ms, double fraction) {
  if (ms.empty()) return 0;
  std::sort(ms.begin(), ms.end());
  return ms[std::min(ms.size() - 1, static_cast<size_t>(fraction * static_cast<double>(ms.size())))];
}

// The child: plays the script in `dir` and writes one line per frame to dir/frames.txt.
int RunCase(const fs::path& dir, int dolls) {
  engine::SetAllocatorThresholds();
  fs::current_path(dir);
  std::ofstream(dir / "script.txt") << Script(dolls);
  scenes::RegisterGameScenes();
  engine::AppOptions options;
  options.headless = true;
  options.dataDir = dir / "data";
  options.scriptPath = dir / "script.txt";
  std::vector<Sample> samples;
  options.frameReport = [&](const engine::FrameReport& f) {
    const engine::Renderer* renderer = engine::Renderer::Current();
    samples.push_back({f.screenshots, (f.gameSeconds + f.drawSeconds) * 1000, f.gameSeconds * 1000, renderer ? renderer->stats().drawCalls : 0,
                       renderer ? renderer->stats().textureChanges : 0});
  };
  int code = engine::RunApp(options);
  std::ofstream out(dir / "frames.txt");
  out << code << "\n";
  for (const Sample& s : samples) out << s.phase << " " << s.ms << " " << s.gameMs << " " << s.drawCalls << " " << s.textureChanges << "\n";
  return code;
}

struct Figures {
  bool ok = false;
  double peakMb = 0;
  double stillP50 = 0, stillP99 = 0, stillGame = 0, scrollP50 = 0, scrollMax = 0, arrival = 0, secondArrival = 0;
  int drawCalls = 0, textureChanges = 0;
};

Figures Measure(const fs::path& self, const fs::path& dir, int dolls) {
  std::fflush(stdout);  // or the child would print what is waiting here too
  pid_t child = fork();
  if (child == 0) {
    int nowhere = open("/dev/null", O_WRONLY), log = open((dir / "log.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    dup2(nowhere, 1);
    dup2(log, 2);
    std::string dirText = dir.string(), dollsText = std::to_string(dolls);
    char caseFlag[] = "--case";
    std::string selfText = self.string();
    char* argv[] = {selfText.data(), caseFlag, dirText.data(), dollsText.data(), nullptr};
    execv(argv[0], argv);
    _exit(127);
  }
  int status = 0;
  rusage usage{};
  wait4(child, &status, 0, &usage);
  Figures f;
  f.peakMb = static_cast<double>(usage.ru_maxrss) / 1024.0;
  std::ifstream in(dir / "frames.txt");
  int code = -1;
  in >> code;
  f.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0 && code == 0;
  std::vector<double> still, stillGame, scrolling, arrival, second;
  std::vector<int> calls, changes;
  Sample s{};
  while (in >> s.phase >> s.ms >> s.gameMs >> s.drawCalls >> s.textureChanges) {
    if (s.phase == kStill) {
      still.push_back(s.ms);
      stillGame.push_back(s.gameMs);
      calls.push_back(s.drawCalls);
      changes.push_back(s.textureChanges);
    }
    if (s.phase == kScrolling) scrolling.push_back(s.ms);
    if (s.phase == kArrival) arrival.push_back(s.ms);
    if (s.phase == kSecondArrival) second.push_back(s.ms);
  }
  f.stillP50 = At(still, 0.5);
  f.stillP99 = At(still, 0.99);
  f.stillGame = At(stillGame, 0.5);
  f.scrollP50 = At(scrolling, 0.5);
  f.scrollMax = At(scrolling, 1.0);
  f.arrival = At(arrival, 1.0);
  f.secondArrival = At(second, 1.0);
  f.drawCalls = calls.empty() ? 0 : *std::max_element(calls.begin(), calls.end());
  f.textureChanges = changes.empty() ? 0 : *std::max_element(changes.begin(), changes.end());
  return f;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 4 && std::strcmp(argv[1], "--case") == 0) return RunCase(argv[2], std::atoi(argv[3]));
  fs::path keep = argc == 3 && std::strcmp(argv[1], "--keep") == 0 ? fs::path(argv[2]) : fs::path();
  engine::Resources::SetFolder(PINAFORE_BENCH_ASSETS);
  engine::Log::SetEchoToStderr(false);
  const fs::path self = fs::canonical("/proc/self/exe");
  const fs::path root = !keep.empty() ? fs::absolute(keep)
                                      : fs::temp_directory_path() / ("pinafore-bench-gallery-" + std::to_string(::getpid()));
  std::printf("home room headless 540x960, one process per case; frame = game work + draw, ms\n");
  std::printf("%-11s %9s %9s %9s %14s %15s %11s %8s\n", "case", "room p50", "game p50", "room p99", "scrolling p50",
              "arrival 1st/2nd", "draw calls", "peak MB");
  std::vector<Figures> figures;
  for (const Case& c : kCases) {
    const fs::path dir = root / (std::to_string(c.dolls) + "-dolls-" + std::to_string(c.placed) + "-items-" +
                                 std::to_string(c.placedDolls) + "-placed-dolls");
    fs::remove_all(dir);
    if (!Prepare(dir / "data", c)) {
      std::fprintf(stderr, "bench_gallery: cannot prepare %s\n", dir.c_str());
      return 1;
    }
    Figures f = Measure(self, dir, c.dolls);
    figures.push_back(f);
    std::printf("%-11s%s %7.2f %9.2f %9.2f %8.2f/%-5.0f %7.0f/%-7.0f %5d/%-5d %8.1f\n", c.name, f.ok ? "  " : "!!",
                f.stillP50, f.stillGame, f.stillP99, f.scrollP50, f.scrollMax, f.arrival, f.secondArrival, f.drawCalls, f.textureChanges,
                f.peakMb);
  }
  if (keep.empty()) fs::remove_all(root);
  auto ratio = [](double a, double b) { return b > 0 ? a / b : 0; };
  double dollRooms = 0;
  for (int i : {kTenDolls, kHundredDolls, kThreeHundredDolls}) dollRooms = std::max(dollRooms, figures[i].stillP50);
  std::printf("(game: the game's own work of a still room frame; scrolling: p50/max; draw calls: the world's calls / "
              "texture changes of a still room frame, at most)\n");
  std::printf("room 100 items / empty room: %.2f (100 decorations; goal: at most 1.5)\n",
              ratio(figures[kItems].stillP50, figures[kEmpty].stillP50));
  std::printf("room 100 items with 20 placed dolls / empty room: %.2f (the slowest of the three)\n",
              ratio(dollRooms, figures[kEmpty].stillP50));
  std::printf("peak memory 300 dolls / 10 dolls: %.2f (goal: at most 1.3)\n",
              ratio(figures[kThreeHundredDolls].peakMb, figures[kTenDolls].peakMb));
  return 0;
}
