// The home gallery's doll pictures at 540×960 headless with the shipped catalogue: the game's
// own work in a frame that photographs one saved doll and dresses the next (dressing, posing,
// the off-screen draw, read-back and upload; the screen's own draw left out). Twenty dolls,
// each in another outfit from the catalogue, all changed again whenever all are done.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "data/DressDb.h"
#include "data/DressItemType.h"
#include "platform/core/Clock.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/storage/Resources.h"
#include "scenes/DollTemplate.h"
#include "screens/DollPreviews.h"

namespace {

using namespace engine;

constexpr int kDolls = 20;

struct Fixture {
  ManualClock clock;
  std::unique_ptr<Engine> engine;
  std::unique_ptr<Renderer> renderer;
  DressDb dressDb;
  DollPreviews* previews = nullptr;
  int answered = 0;

  Fixture() {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    Resources::SetFolder(PINAFORE_BENCH_ASSETS);
    if (!dressDb.ImportFromJson()) std::abort();
    engine = std::make_unique<Engine>(EngineConfig{&clock, nullptr, 1.0 / 60, 7});
    renderer = std::make_unique<Renderer>(RendererConfig{540, 960});
    SceneObject::Create("Camera")->AddComponent<Camera>()->orthographicSize = 9.6f;
    previews = SceneObject::Create("Gallery")->AddComponent<DollPreviews>();
    previews->width = 320;
    previews->height = 300;
    previews->dollTemplate = [this](SceneObject& parent) { return scenes::CreateDoll(&parent, &dressDb); };
  }

  // Doll n wears the n-th item (wrapping) of every type the catalogue has.
  DollData Outfit(int n, int version) const {
    DollData d;
    d.uid = "doll-" + std::to_string(n);
    for (int t = 0; t < 21; ++t) {
      auto items = dressDb.ItemsOfType(static_cast<DressItemType>(t));
      if (items.empty()) continue;
      if (DollItemData* slot = d.Slot(static_cast<DressItemType>(t)))
        slot->code = items[static_cast<size_t>(n + version) % items.size()]->code;
    }
    return d;
  }
  void AskForAll(int version) {
    for (int n = 0; n < kDolls; ++n) previews->Request(Outfit(n, version), [this](const Sprite&) { ++answered; });
  }
};

Fixture& Shared() {
  static Fixture fixture;
  return fixture;
}

// Frames while pictures are being made: each dresses one doll and photographs the one before.
void BM_FrameTakingADollPicture(benchmark::State& state) {
  Fixture& f = Shared();
  int version = 0;
  f.AskForAll(++version);
  f.engine->Step(1);  // the first doll is dressed
  for (auto _ : state) {
    if (!f.previews->busy()) {
      state.PauseTiming();
      f.AskForAll(++version);  // every doll changed: all pictures again
      f.engine->Step(1);
      state.ResumeTiming();
    }
    f.engine->Step(1);
  }
}
BENCHMARK(BM_FrameTakingADollPicture)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
