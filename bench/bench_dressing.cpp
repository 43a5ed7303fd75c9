// The dress-up screen's own work at 540×960 headless: from an item tap to the frame that
// shows it (a sprite part, a skeleton part, template files cached after first use), and one
// frame of scrolling an item strip of 40 items. Draw calls are left out (the engine step is the
// game's work); the targets are printed after the benchmarks.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "data/CategoryDb.h"
#include "data/DressDb.h"
#include "data/GameState.h"
#include "data/ItemDb.h"
#include "data/UserSaveData.h"
#include "doll/BtnStyleItem.h"
#include "doll/ChooseStylePanel.h"
#include "doll/ListColor.h"
#include "platform/core/Clock.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/storage/Prefs.h"
#include "platform/storage/Resources.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "scenes/DressUpScreen.h"

namespace {

using namespace engine;

// The shipped catalogue plus 40 extra hats on one picture, for the long strip.
std::string LongHatCategory() {
  // Each entry starts with a comma, so the text can only follow an existing entry of a JSON
  // object. The ids 100 to 139 give the codes Hat_00100 to Hat_00139.
  std::string text;
  for (int id = 100; id < 140; ++id) {
    char code[32];
    std::snprintf(code, sizeof code, "Hat_%05d", id);
    text += std::string(",\"") + code + "\": {\"type\": \"Hat\", \"id\": " + std::to_string(id) + ", \"code\": \"" +
            code + "\", \"item\": \"sprites/doll/hat/Hat_00002.png\", \"icon\": \"sprites/icons/dress/Hat_00002.png\", "
            "\"isHideByDefault\": false}";
  }
  return text;
}

// `save` is built from the game state and two of the catalogues, so it is declared after them and
// destroyed before them.
struct Fixture {
  ManualClock clock;
  std::unique_ptr<Engine> engine;
  std::unique_ptr<Renderer> renderer;
  GameState gameState;
  DressDb dressDb;
  CategoryDb categoryDb;
  ItemDb itemDb;
  ListColor colors;
  std::unique_ptr<UserSaveData> save;
  ChooseStylePanel* grid = nullptr;

  Fixture() {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    Resources::SetFolder(PINAFORE_BENCH_ASSETS);
    // Preferences live in memory, so a run neither reads nor changes stored ones.
    Prefs::SetMain(Prefs::InMemory());
    categoryDb.ImportFromJson();
    std::string dress = *Resources::LoadText(DressDb::DataFile);
    // The last brace closes the catalogue's root object, so the extra hats land just inside it,
    // after the final shipped entry.
    dress.insert(dress.rfind('}'), LongHatCategory());
    // Stops at once on a bad catalogue, as the benchmarks look items up by code and depend on them
    // being there.
    if (!dressDb.ImportFromText(dress, "bench")) std::abort();
    colors.colors = {Color::White(), Color{1, 0.5f, 0.5f, 1}};
    engine = std::make_unique<Engine>(EngineConfig{&clock, nullptr, 1.0 / 60, 7});
    renderer = std::make_unique<Renderer>(RendererConfig{540, 960});
    save = std::make_unique<UserSaveData>(gameState, dressDb, categoryDb);
    save->CreateNewDoll();
    {
      BuildScope scope;
      SceneObject::Create("Camera")->AddComponent<Camera>()->orthographicSize = 9.6f;
      auto* canvas = CreateUIObject("Canvas", nullptr);
      canvas->Stretch();
      canvas->sceneObject().AddComponent<Canvas>();
      scenes::DressUpRefs refs{&gameState, save.get(), &categoryDb, &itemDb, &dressDb, &colors};
      scenes::DressUpStage stage = scenes::BuildDressUpStage(refs, nullptr);
      scenes::BuildDressUpPanels(&canvas->sceneObject(), refs, stage);
    }
    Frames(2);
    gameState.ChangeScreen(GameScreen::DollBuild);
    Frames(3);
    // Looked up once, after the screen change has had three frames to take effect. `Item` and the
    // scroll benchmark use the pointer without a check.
    grid = engine->Scenes().FindObjectOfType<ChooseStylePanel>();
  }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      engine->Step(1);
      renderer->Draw();
    }
  }

  // The three frames let the grid fill for the new category before the caller starts timing.
  void Open(DressItemType type) {
    gameState.ChangeCategory(categoryDb.FindDressCategory(type));
    Frames(3);
  }

  // Destroyed buttons can still be among the children, so they are passed over before their
  // component is asked for. Returns null if no live button carries the code.
  BtnStyleItem* Item(const std::string& code) {
    for (SceneObject* child : grid->viewContent->Children())
      if (auto* item = child->IsDestroyed() ? nullptr : child->GetComponent<BtnStyleItem>())
        if (item->dressData && item->dressData->code == code) return item;
    return nullptr;
  }
};

Fixture& TheFixture() {
  static Fixture fixture;
  return fixture;
}

// Two items taken in turn, so every tap changes the part.
void Pick(benchmark::State& state, DressItemType type, const char* a, const char* b) {
  // Times the tap and the engine step after it. The codes must belong to `type`, because the
  // button found is clicked without a null check.
  Fixture& f = TheFixture();
  f.Open(type);
  bool first = true;
  for (auto _ : state) {
    state.PauseTiming();
    // Searched anew on each pass, with the clock stopped: the search is not part of a tap, and a
    // pointer kept from an earlier pass might outlive its button.
    BtnStyleItem* item = f.Item(first ? a : b);
    first = !first;
    state.ResumeTiming();
    item->OnClick();
    f.engine->Step(1);
    // The drawing still happens, so every tap is followed by a full frame, but its cost stays out
    // of the result.
    state.PauseTiming();
    f.renderer->Draw();
    state.ResumeTiming();
  }
}

void BM_PickSpritePart(benchmark::State& state) { Pick(state, DressItemType::Shoes, "Shoes_00001", "Shoes_00002"); }
void BM_PickSkeletonPart(benchmark::State& state) {
  Pick(state, DressItemType::TShirt, "TShirt_00001", "TShirt_00002");
}

void BM_ScrollStripOf40(benchmark::State& state) {
  Fixture& f = TheFixture();
  f.Open(DressItemType::Hat);
  auto* scroll = f.grid->sceneObject().GetComponent<ScrollRect>();
  float t = 0;
  for (auto _ : state) {
    // Moves a fiftieth of the strip per frame, starting at 0.02. Once `t` has reached 1 the next
    // frame jumps back to 0, so a long run also includes full rewinds.
    t = t >= 1 ? 0 : t + 0.02f;
    scroll->SetHorizontalNormalizedPosition(t);
    // Timed together with the position change above, since the step is where the engine reacts to
    // the new position.
    f.engine->Step(1);
    state.PauseTiming();
    f.renderer->Draw();
    state.ResumeTiming();
  }
  // Counts all children of the content, without the check for destroyed ones that `Item` makes.
  state.counters["items"] = static_cast<double>(f.grid->viewContent->Children().size());
}

BENCHMARK(BM_PickSpritePart)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PickSkeletonPart)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScrollStripOf40)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  // Fixed text for the reader: the measured times are not compared with it, and the exit code is 0
  // even when a target is missed.
  std::printf("targets: sprite part < 2 ms, skeleton part < 8 ms, strip frame < 4 ms (the game's own work)\n");
  benchmark::Shutdown();
  return 0;
}
