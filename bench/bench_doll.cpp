// Twenty dressed dolls (twenty parts each: skeleton instances and sprite paths) animated at
// 540×960 headless: one frame of the engine (update + apply + draw) against the floor, the
// same triangles in the same order replayed with bare SDL calls in the same run, and the
// runtime's own CPU work alone (update + apply + building the vertex lists), no GPU.
// After the benchmarks it prints both ratios against their targets.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/DressDb.h"
#include "doll/Doll.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/core/Clock.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/storage/Resources.h"
#include "scenes/DollTemplate.h"

namespace {

using namespace engine;

constexpr int kDolls = 20;

// Picks a repeatable outfit from the index alone, so runs stay comparable. Parts with two variants
// use `v` and those with three use 1 + i % 3: doll 4 gets Body_00001 and HairFront_00002, and the
// combinations repeat after six dolls.
DollData Outfit(int i) {
  auto code = [](const char* type, int id) {
    char c[32];
    std::snprintf(c, sizeof c, "%s_%05d", type, id);
    return std::string(c);
  };
  int v = 1 + i % 2;
  DollData d;
  d.body.code = code("Body", v);
  d.hairFront.code = code("HairFront", 1 + i % 3);
  d.hairBeside.code = code("HairBeside", 1 + i % 3);
  d.eyes.code = code("Eyes", 1 + i % 3);
  d.eyebrow.code = code("Eyebrow", v);
  d.mouth.code = code("Mouth", v);
  d.wings.code = code("Wings", v);
  d.tShirt.code = code("TShirt", 1 + i % 3);
  d.jacket.code = code("Jacket", v);
  d.shortSkirt.code = code("ShortSkirt", v);
  d.pants.code = code("Pants", v);
  d.socks.code = code("Socks", v);
  d.shoes.code = code("Shoes", v);
  d.hat.code = code("Hat", v);
  d.glasses.code = code("Glasses", v);
  d.earring.code = code("Earring", v);
  d.necklace.code = code("Necklace", v);
  d.bag.code = code("Bag", v);
  d.stickers.code = code("Stickers", v);
  return d;
}

// The engine keeps a pointer to `clock`, so the clock is declared first and destroyed last.
// `skeletons` holds raw pointers into the scene, valid only while the dolls exist.
struct Fixture {
  ManualClock clock;
  std::unique_ptr<Engine> engine;
  std::unique_ptr<Renderer> renderer;
  std::vector<SkeletonAnimation*> skeletons;

  Fixture() {
    // The final 0 keeps a driver already chosen in the environment. It has to be set before SDL's
    // video starts.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    Resources::SetFolder(PINAFORE_BENCH_ASSETS);
    // Needs the resource folder set above, and must come before the dolls are created from this
    // catalogue.
    DressDb::Asset().ImportFromJson();
    engine = std::make_unique<Engine>(EngineConfig{&clock, nullptr, 1.0 / 60, 7});
    renderer = std::make_unique<Renderer>(RendererConfig{540, 960});
    {
      BuildScope scope;
      SceneObject::Create("Camera")->AddComponent<Camera>()->orthographicSize = 9.6f;
      for (int i = 0; i < kDolls; ++i) {
        Doll* doll = scenes::CreateDoll(nullptr, &DressDb::Asset());
        // Five columns and four rows: doll 7 is in column 2, row 1, which gives x = -4.2 + 2 * 2.1
        // = 0 and y = 5.0 - 4.6 = 0.4.
        doll->transform().localPosition = {-4.2f + (i % 5) * 2.1f, 5.0f - (i / 5) * 4.6f, 0};
        doll->transform().localScale = {0.45f, 0.45f, 1};
        doll->Init(Outfit(i));
      }
    }
    skeletons = engine->Scenes().FindObjectsOfType<SkeletonAnimation>();
    for (int i = 0; i < 5; ++i) Frame();  // shaders and textures are made on the first frames
  }

  void Frame() {
    engine->Step(1);
    renderer->Draw();
    Sync();
  }
  // Reading back one pixel makes SDL flush its queued commands and wait for the result, so the
  // time includes the drawing and not just its submission. Both the engine frame and the floor end
  // this way, which keeps their ratio fair.
  void Sync() {
    Uint8 px[4];
    SDL_Rect one{0, 0, 1, 1};
    SDL_RenderReadPixels(renderer->sdl(), &one, SDL_PIXELFORMAT_RGBA32, px, 4);
  }
};

// Built on the first call, ahead of that benchmark's timed loop, and then reused: the library
// calls a benchmark function many times, and the set-up must not be repeated for each.
Fixture& Shared() {
  static Fixture f;
  return f;
}

// Needs at least one value, since it dereferences the result; the seven repetitions supply them.
auto kMin = [](const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); };

void BM_DollsFrame(benchmark::State& state) {
  Fixture& f = Shared();
  for (auto _ : state) f.Frame();
  state.counters["skeletons"] = static_cast<double>(f.skeletons.size());
  state.counters["draw_calls"] = f.renderer->stats().drawCalls;
}
// The statistic's name, "min", is what RatioReporter looks for, so the two must change together.
BENCHMARK(BM_DollsFrame)->Unit(benchmark::kMillisecond)->Repetitions(7)->ComputeStatistics("min", kMin);

// One draw call of the floor: a skeleton's texture run, or a sprite's quad.
struct Call {
  // The indices count from this call's own first vertex, not from the start of the skeleton's
  // shared list.
  SDL_Texture* texture;
  std::vector<SDL_Vertex> vertices;
  std::vector<int> indices;
};

// The doll's draw order is its tree order (every part has sorting order 0 and z 0).
void Record(Fixture& f, const SceneObject& o, const Camera::View& view, std::vector<Call>& calls) {
  // Returning here also skips the children, so an inactive part hides its whole subtree.
  if (!o.activeSelf()) return;
  if (auto* skeleton = o.GetComponent<SkeletonAnimation>()) {
    // Must run before `batches()` and `vertices()` are read below, as it fills them for this view.
    skeleton->BuildGeometry(f.renderer->textures(), view);
    for (const auto& b : skeleton->batches()) {
      Call call{b.texture->sdl, {}, {}};
      for (int i = 0; i < b.vertexCount; ++i) {
        const Vertex2D& v = skeleton->vertices()[b.firstVertex + i];
        call.vertices.push_back({{v.position.x, v.position.y}, {v.r, v.g, v.b, v.a}, {v.uv.x, v.uv.y}});
      }
      // Each group of four vertices is a quad split into two triangles: quad 1 gives 4, 5, 6 and
      // 4, 6, 7.
      for (int q = 0; q < b.vertexCount / 4; ++q)
        for (int k : {0, 1, 2, 0, 2, 3}) call.indices.push_back(q * 4 + k);
      calls.push_back(std::move(call));
    }
  } else if (auto* sr = o.GetComponent<SpriteRenderer>(); sr && sr->sprite.valid()) {
    const Texture* tex = f.renderer->textures().Get(sr->sprite.texture);
    Rect b = sr->LocalBounds();
    Affine2D t = sr->transform().LocalToWorld();
    // The corners run top left, top right, bottom right, bottom left. The texture coordinates
    // below follow the same order, with v = 0 at yMax, so changing one list without the other
    // would flip or twist the picture.
    Vector2 c[4] = {view.WorldToOutput(t.Apply({b.x, b.yMax()})), view.WorldToOutput(t.Apply({b.xMax(), b.yMax()})),
                    view.WorldToOutput(t.Apply({b.xMax(), b.y})), view.WorldToOutput(t.Apply({b.x, b.y}))};
    const float u[4] = {0, 1, 1, 0}, vv[4] = {0, 0, 1, 1};
    Call call{tex->sdl, {}, {0, 1, 2, 0, 2, 3}};
    for (int i = 0; i < 4; ++i) call.vertices.push_back({{c[i].x, c[i].y}, {255, 255, 255, 255}, {u[i], vv[i]}});
    calls.push_back(std::move(call));
  }
  // Children are recorded after their parent and so are painted over it. This also runs for
  // objects that have neither a skeleton nor a sprite.
  for (int i = 0; i < o.ChildCount(); ++i) Record(f, *o.Child(i), view, calls);
}

// Records the dolls once, in the pose the shared fixture is in, and replays that list in the timed
// loop. Walking the tree and building the vertices therefore cost the floor nothing.
void BM_BareSdlFloor(benchmark::State& state) {
  Fixture& f = Shared();
  const ScreenMapping& m = f.renderer->mapping();
  Camera::View view = Camera::main()->ViewOn(m.Viewport().height, m.Viewport().center());
  std::vector<Call> calls;
  for (Scene* s : f.engine->Scenes().LoadedScenes())
    for (SceneObject* root : s->Roots()) Record(f, *root, view, calls);
  SDL_Renderer* r = f.renderer->sdl();
  for (auto _ : state) {
    SDL_SetRenderDrawColor(r, 48, 77, 120, 255);
    SDL_RenderClear(r);
    for (const Call& c : calls)
      SDL_RenderGeometry(r, c.texture, c.vertices.data(), static_cast<int>(c.vertices.size()), c.indices.data(),
                         static_cast<int>(c.indices.size()));
    // SDL may hold geometry in a queue, so without this read-back a pass could end before its
    // triangles are drawn.
    f.Sync();
  }
  state.counters["draw_calls"] = static_cast<double>(calls.size());
}
BENCHMARK(BM_BareSdlFloor)->Unit(benchmark::kMillisecond)->Repetitions(7)->ComputeStatistics("min", kMin);

// Calls the skeletons directly, without the engine's step or the renderer's draw. It moves the
// shared dolls' animations on, so later users of the fixture see another pose.
void BM_RuntimeCpu(benchmark::State& state) {
  Fixture& f = Shared();
  const ScreenMapping& m = f.renderer->mapping();
  Camera::View view = Camera::main()->ViewOn(m.Viewport().height, m.Viewport().center());
  size_t vertices = 0;
  for (auto _ : state) {
    // Reset on each pass so that the counter shows one frame's vertices, not a sum over the
    // iterations.
    vertices = 0;
    for (SkeletonAnimation* s : f.skeletons) {
      s->Step(1.0f / 60);
      s->BuildGeometry(f.renderer->textures(), view);
      vertices += s->vertices().size();
    }
    benchmark::DoNotOptimize(vertices);
  }
  state.counters["vertices"] = static_cast<double>(vertices);
}
BENCHMARK(BM_RuntimeCpu)->Unit(benchmark::kMicrosecond)->Repetitions(7)->ComputeStatistics("min", kMin);

class RatioReporter : public benchmark::ConsoleReporter {
 public:
  // Keeps only the "min" aggregate of each benchmark, under its bare function name, and then hands
  // all the runs on for the usual table.
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& r : runs)
      if (r.run_type == Run::RT_Aggregate && r.aggregate_name == "min")
        times_[r.run_name.function_name] = r.GetAdjustedRealTime() * (r.time_unit == benchmark::kMicrosecond ? 1e-3 : 1);
    ConsoleReporter::ReportRuns(runs);
  }
  void Finalize() override {
    ConsoleReporter::Finalize();
    // Looking up a benchmark that did not run, such as one filtered out, yields 0, and the checks
    // below then leave out its line. With 6 ms against a floor of 4 ms the ratio printed is 1.50.
    double ours = times_["BM_DollsFrame"], floor = times_["BM_BareSdlFloor"], cpu = times_["BM_RuntimeCpu"];
    if (ours > 0 && floor > 0)
      std::printf("20 dolls: engine frame %.3f ms, bare SDL floor %.3f ms: ratio %.2f (target 1.50 or less)\n", ours,
                  floor, ours / floor);
    if (cpu > 0) std::printf("runtime CPU work (update + apply + vertex lists): %.3f ms (target under 1 ms)\n", cpu);
  }

 private:
  std::map<std::string, double> times_;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
