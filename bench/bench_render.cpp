// One headless 540×960 frame of 300 sprites and 60 UI elements (40 images, 20 texts) through
// the engine's Renderer, against two floors in the same run and the same allocator state (the
// thresholds the game sets at start-up): the fair floor draws the same textured quads in the
// sorting order with bare SDL calls (the engine then joins non-overlapping sprites of a texture
// on its own); the bare floor draws them all grouped by texture, overlaps ignored (as few
// texture changes as the frame allows, what sprite sheets could reach at best). All end by reading one
// pixel back, so the (software) GPU work is inside the timing.
// After the benchmarks it prints the three side by side, and SDL's testsprite2 figure when it
// is installed.
#include <SDL.h>
#include <sys/resource.h>
#include <SDL_ttf.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Allocator.h"
#include "platform/core/Clock.h"
#include "platform/core/Engine.h"
#include "platform/core/Random.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Camera.h"
#include "platform/render/PixelImage.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasPainter.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextRasterizer.h"

namespace {

using namespace engine;

constexpr int kSprites = 300, kImages = 40, kTexts = 20;

// A 128×128 disc with a soft edge, so blending does real work.
PixelImage Disc(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
  PixelImage img{128, 128, std::vector<std::uint8_t>(128 * 128 * 4)};
  for (int y = 0; y < 128; ++y)
    for (int x = 0; x < 128; ++x) {
      float d = std::hypot(x - 63.5f, y - 63.5f);
      auto* p = &img.rgba[(y * 128 + x) * 4];
      p[0] = r, p[1] = g, p[2] = b;
      p[3] = static_cast<std::uint8_t>(std::clamp((64 - d) * 64, 0.0f, 255.0f));
    }
  return img;
}

struct Fixture {
  ManualClock clock;
  std::unique_ptr<Engine> engine;
  std::unique_ptr<Renderer> renderer;
  std::filesystem::path dir;
  std::vector<std::filesystem::path> files;

  Fixture() {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    engine = std::make_unique<Engine>(EngineConfig{&clock, nullptr, 1.0 / 60, 7});
    renderer = std::make_unique<Renderer>(RendererConfig{540, 960});
    dir = std::filesystem::temp_directory_path() / "pinafore-bench-render";
    std::filesystem::create_directories(dir);
    const std::uint8_t colours[4][3] = {{230, 80, 120}, {80, 160, 230}, {240, 200, 60}, {120, 220, 140}};
    for (int i = 0; i < 4; ++i) {
      files.push_back(dir / ("disc" + std::to_string(i) + ".png"));
      SavePng(Disc(colours[i][0], colours[i][1], colours[i][2]), files.back());
    }
    BuildScene();
    // Shaders and text textures are made on the first frames; neither side should pay for them.
    for (int i = 0; i < 5; ++i) {
      renderer->Draw();
      Sync();
    }
  }

  void BuildScene() {
    BuildScope scope;
    SceneObject::Create("Camera")->AddComponent<Camera>()->orthographicSize = 10;
    for (int i = 0; i < kSprites; ++i) {
      SceneObject* o = SceneObject::Create("Sprite" + std::to_string(i));
      o->transform().localPosition = {Random::Range(-5.5f, 5.5f), Random::Range(-9.5f, 9.5f), Random::Range(-1.0f, 1.0f)};
      o->transform().localRotation = Random::Range(0.0f, 360.0f);
      auto* sr = o->AddComponent<SpriteRenderer>();
      sr->sprite = Sprite(files[i % 4]);
      sr->sortingOrder = i % 5;
    }
    RectTransform* canvas = CreateUIObject("Canvas", nullptr);
    canvas->sceneObject().AddComponent<Canvas>();
    for (int i = 0; i < kImages; ++i) {
      RectTransform* rt = CreateUIObject("Image" + std::to_string(i), &canvas->sceneObject());
      rt->SetAnchor({0, 1}, {160, 160});
      rt->anchoredPosition = {100.0f + (i % 5) * 200, -100.0f - (i / 5) * 220};
      auto* img = rt->sceneObject().AddComponent<Image>();
      if (i % 2) img->sprite = Sprite(files[i % 4]);
      else img->color = {1, 1, 1, 0.5f};
    }
    for (int i = 0; i < kTexts; ++i) {
      RectTransform* rt = CreateUIObject("Text" + std::to_string(i), &canvas->sceneObject());
      rt->SetAnchor({0.5f, 1}, {900, 80});
      rt->anchoredPosition = {0, -60.0f - i * 90};
      auto* t = rt->sceneObject().AddComponent<Text>();
      t->text = "Label " + std::to_string(i) + " <color=#FF3366>hearts</color>";
      t->fontSize = 48;
      t->alignment = TextAnchor::MiddleCenter;
    }
  }

  void Sync() {
    Uint8 px[4];
    SDL_Rect one{0, 0, 1, 1};
    SDL_RenderReadPixels(renderer->sdl(), &one, SDL_PIXELFORMAT_RGBA32, px, 4);
  }
};

long PageFaults() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return u.ru_minflt + u.ru_majflt;
}

// Page faults a frame: the allocator's state shows here first (blocks handed back to the
// kernel and faulted in again every frame).
void CountFaults(benchmark::State& state, long before) {
  state.counters["faults_per_frame"] =
      static_cast<double>(PageFaults() - before) / static_cast<double>(std::max<benchmark::IterationCount>(1, state.iterations()));
}

Fixture& Shared() {
  static Fixture f;
  return f;
}

void BM_EngineRenderer(benchmark::State& state) {
  Fixture& f = Shared();
  long faults = PageFaults();
  for (auto _ : state) {
    f.renderer->Draw();
    f.Sync();
  }
  CountFaults(state, faults);
  state.counters["sprites"] = f.renderer->stats().sprites;
  state.counters["texture_changes"] = f.renderer->stats().textureChanges;
  state.counters["ui"] = f.renderer->stats().graphics;
}
// Other work on the machine slows the software rasteriser in bursts; the fastest of several
// repetitions is the figure compared.
BENCHMARK(BM_EngineRenderer)->Unit(benchmark::kMillisecond)->Repetitions(7)->ComputeStatistics("min", [](const std::vector<double>& v) {
  return *std::min_element(v.begin(), v.end());
});

// The same quads, recorded once from what the engine draws, replayed with plain SDL calls.
struct RecordedQuad {
  SDL_Texture* texture;
  SDL_Vertex v[4];
};

std::vector<RecordedQuad> RecordFrame(Fixture& f) {
  std::vector<RecordedQuad> quads;
  const ScreenMapping& m = f.renderer->mapping();
  Camera* cam = Camera::main();
  Camera::View view = cam->ViewOn(m.Viewport().height, m.Viewport().center());
  // The engine's draw order (sorting order, then farther z first, then tree order): the
  // software rasteriser's cost depends on it a lot, so the floor keeps it.
  auto sprites = f.engine->Scenes().FindObjectsOfType<SpriteRenderer>();
  std::stable_sort(sprites.begin(), sprites.end(), [](auto* a, auto* b) {
    if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
    return a->transform().position().z > b->transform().position().z;
  });
  for (SpriteRenderer* sr : sprites) {
    const Texture* tex = f.renderer->textures().Get(sr->sprite.texture);
    Rect b = sr->LocalBounds();
    Affine2D t = sr->transform().LocalToWorld();
    Vector2 c[4] = {view.WorldToOutput(t.Apply({b.x, b.yMax()})), view.WorldToOutput(t.Apply({b.xMax(), b.yMax()})),
                    view.WorldToOutput(t.Apply({b.xMax(), b.y})), view.WorldToOutput(t.Apply({b.x, b.y}))};
    const Rect uv = tex->Uv(sr->sprite.rect);
    const float u[4] = {uv.x, uv.xMax(), uv.xMax(), uv.x}, vv[4] = {uv.y, uv.y, uv.yMax(), uv.yMax()};
    RecordedQuad q{tex->sdl, {}};
    for (int i = 0; i < 4; ++i) q.v[i] = {{c[i].x, c[i].y}, {255, 255, 255, 255}, {u[i], vv[i]}};
    quads.push_back(q);
  }
  auto rectQuad = [](SDL_Texture* t, Rect px, SDL_Color col, Rect uv = {0, 0, 1, 1}) {
    RecordedQuad q{t, {}};
    const float xs[4] = {px.x, px.xMax(), px.xMax(), px.x}, ys[4] = {px.y, px.y, px.yMax(), px.yMax()};
    const float u[4] = {uv.x, uv.xMax(), uv.xMax(), uv.x}, vv[4] = {uv.y, uv.y, uv.yMax(), uv.yMax()};
    for (int i = 0; i < 4; ++i) q.v[i] = {{xs[i], ys[i]}, col, {u[i], vv[i]}};
    return q;
  };
  auto toPx = [&](Rect c) {
    Vector2 tl = m.ReferenceToScreen({c.x, 1920 - c.yMax()});
    return Rect{tl.x, tl.y, c.width * m.scale, c.height * m.scale};
  };
  for (Image* img : f.engine->Scenes().FindObjectsOfType<Image>()) {
    Rect px = toPx(img->sceneObject().GetComponent<RectTransform>()->WorldRect());
    const Texture* tex = img->sprite.valid() ? f.renderer->textures().Get(img->sprite.texture) : nullptr;
    quads.push_back(tex ? rectQuad(tex->sdl, px, {255, 255, 255, 255}, tex->Uv(img->sprite.rect))
                        : rectQuad(nullptr, px, {255, 255, 255, 128}));
  }
  for (Text* text : f.engine->Scenes().FindObjectsOfType<Text>()) {
    Rect px = toPx(text->sceneObject().GetComponent<RectTransform>()->WorldRect());
    auto& block = engine::CanvasText(*f.renderer).Get(*text, static_cast<int>(text->fontSize * m.scale), static_cast<int>(px.width));
    quads.push_back(rectQuad(block.texture, {px.x, px.y, static_cast<float>(block.width), static_cast<float>(block.height)},
                             {255, 255, 255, 255}));
  }
  return quads;
}

int TextureChanges(const std::vector<RecordedQuad>& quads) {
  int changes = 0;
  for (size_t i = 0; i < quads.size(); ++i) changes += i == 0 || quads[i].texture != quads[i - 1].texture;
  return changes;
}

std::vector<RecordedQuad> FloorQuads(Fixture& f, bool groupedByTexture) {
  f.renderer->Draw();  // textures and text blocks exist before recording
  std::vector<RecordedQuad> quads = RecordFrame(f);
  if (groupedByTexture)
    std::stable_sort(quads.begin(), quads.end(), [](const RecordedQuad& a, const RecordedQuad& b) {
      return std::less<SDL_Texture*>()(a.texture, b.texture);
    });
  return quads;
}

void Replay(Fixture& f, const std::vector<RecordedQuad>& quads) {
  SDL_Renderer* r = f.renderer->sdl();
  static const int kIndices[6] = {0, 1, 2, 0, 2, 3};
  SDL_SetRenderDrawColor(r, 48, 77, 120, 255);  // the camera's background
  SDL_RenderClear(r);
  for (const RecordedQuad& q : quads) SDL_RenderGeometry(r, q.texture, q.v, 4, kIndices, 6);
  f.Sync();
}

void ReplayQuads(benchmark::State& state, bool groupedByTexture) {
  Fixture& f = Shared();
  std::vector<RecordedQuad> quads = FloorQuads(f, groupedByTexture);
  long faults = PageFaults();
  for (auto _ : state) Replay(f, quads);
  CountFaults(state, faults);
  state.counters["quads"] = static_cast<double>(quads.size());
  state.counters["texture_changes"] = TextureChanges(quads);
}

void BM_FairFloor(benchmark::State& state) { ReplayQuads(state, false); }
BENCHMARK(BM_FairFloor)->Unit(benchmark::kMillisecond)->Repetitions(7)->ComputeStatistics("min", [](const std::vector<double>& v) {
  return *std::min_element(v.begin(), v.end());
});

void BM_BareFloor(benchmark::State& state) { ReplayQuads(state, true); }
BENCHMARK(BM_BareFloor)->Unit(benchmark::kMillisecond)->Repetitions(7)->ComputeStatistics("min", [](const std::vector<double>& v) {
  return *std::min_element(v.begin(), v.end());
});

double MillisecondsOf(const std::function<void()>& work) {
  auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

// The three sides frame by frame in turn, so a burst of other work on the machine falls on
// all of them alike; medians of the rounds.
void PrintInterleaved() {
  Fixture& f = Shared();
  std::vector<RecordedQuad> fair = FloorQuads(f, false), bare = FloorQuads(f, true);
  std::vector<double> engineMs, fairMs, bareMs;
  for (int round = 0; round < 200; ++round) {
    engineMs.push_back(MillisecondsOf([&] {
      f.renderer->Draw();
      f.Sync();
    }));
    fairMs.push_back(MillisecondsOf([&] { Replay(f, fair); }));
    bareMs.push_back(MillisecondsOf([&] { Replay(f, bare); }));
  }
  double e = Median(engineMs), fa = Median(fairMs), b = Median(bareMs);
  std::printf("interleaved, median of 200 rounds: engine %.3f ms | fair floor %.3f ms | bare floor %.3f ms\n"
              "  engine / fair floor %.2f (target 1.30 or less), engine / bare floor %.2f; texture changes a frame: "
              "engine %d, fair floor %d, bare floor %d\n",
              e, fa, b, e / fa, e / b, f.renderer->stats().textureChanges, TextureChanges(fair), TextureChanges(bare));
}

// Last "N frames per second" line of a few seconds of SDL's own sprite test, or 0.
double TestSprite2Fps() {
  const char* dirs[] = {"/usr/libexec/installed-tests/SDL2", "/usr/lib/x86_64-linux-gnu/installed-tests/SDL2"};
  for (const char* d : dirs) {
    if (!std::filesystem::exists(std::filesystem::path(d) / "testsprite2")) continue;
    std::string cmd = std::string("cd ") + d +
                      " && SDL_VIDEODRIVER=offscreen timeout 6 ./testsprite2 --geometry 540x960 300 2>&1";
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return 0;
    char line[256];
    double fps = 0;
    while (std::fgets(line, sizeof line, p))
      if (std::sscanf(line, "INFO: %lf frames per second", &fps) == 1) continue;
    pclose(p);
    return fps;
  }
  return 0;
}

class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& r : runs)
      if (r.run_type == Run::RT_Aggregate && r.aggregate_name == "min") times_[r.run_name.function_name] = r.GetAdjustedRealTime();
    ConsoleReporter::ReportRuns(runs);
  }
  void Finalize() override {
    ConsoleReporter::Finalize();
    double ours = times_["BM_EngineRenderer"], fair = times_["BM_FairFloor"], bare = times_["BM_BareFloor"];
    if (ours > 0 && fair > 0 && bare > 0)
      std::printf("engine %.3f ms | fair floor %.3f ms (same quads, same order) | bare floor %.3f ms (grouped by "
                  "texture)\nengine / fair floor %.2f (target 1.30 or less), engine / bare floor %.2f\n",
                  ours, fair, bare, ours / fair, ours / bare);
  }

 private:
  std::map<std::string, double> times_;
};

}  // namespace

int main(int argc, char** argv) {
  // Before SDL and the GL driver start: the same allocator state as the game for every side.
  SetAllocatorThresholds();
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  PrintInterleaved();
  if (double fps = TestSprite2Fps(); fps > 0)
    std::printf("SDL testsprite2, 300 sprites of 32 px at 540x960 with present: %.1f fps (%.3f ms a frame)\n", fps,
                1000 / fps);
  benchmark::Shutdown();
  return 0;
}
