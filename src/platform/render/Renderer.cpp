#include "platform/render/Renderer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Uncovered.h"
#include "platform/render/WorldDrawable.h"

namespace engine {

namespace {
// Not owned. Each renderer that starts successfully puts itself here and remembers the one before
// it in previous_, so nested renderers unwind in reverse order.
Renderer* g_current = nullptr;

// A function-local static is built on first use, so a maker can be registered even from another
// module's static initialisation.
Renderer::ScreenLayerMaker& LayerMaker() {
  static Renderer::ScreenLayerMaker maker;
  return maker;
}

// A sprite renderer or a drawable of its own (a skeleton).
struct SpriteEntry {
  // Exactly one of renderer and drawable is set; the code below tells the two kinds apart by which
  // one is null.
  const SpriteRenderer* renderer;
  WorldDrawable* drawable;
  int sortingOrder;
  // Left at 0 by the tree walk and filled from the world position just before sorting.
  float z;
  // Unique within one list, so the sort has no ties and the unstable std::sort still gives the
  // same order every frame.
  int treeIndex;
};

// Every frame visits every object, so the walk builds no per-object lists (one sprite
// renderer an object, as with any renderer component).
void CollectSprites(const SceneObject& o, std::vector<SpriteEntry>& out, int& index) {
  // An inactive object ends the walk for its whole subtree. Only its own flag is tested, because
  // the walk has already passed its ancestors.
  if (o.IsDestroyed() || !o.activeSelf()) return;
  // An object gives at most one entry. The sprite renderer wins, but when it is disabled or has no
  // valid sprite the object's drawable gets its turn. A parent takes its index before its
  // children, so at equal order and depth children draw over it.
  if (SpriteRenderer* sr = o.GetComponent<SpriteRenderer>(); sr && sr->enabled() && sr->sprite.valid())
    out.push_back({sr, nullptr, sr->sortingOrder, 0, index++});
  else if (WorldDrawable* d = o.GetComponent<WorldDrawable>(); d && d->enabled())
    out.push_back({nullptr, d, d->sortingOrder, 0, index++});
  for (int i = 0, n = o.ChildCount(); i < n; ++i) CollectSprites(*o.Child(i), out, index);
}

// Sorting order first; within it farther (larger z) first; then tree order.
void SpritesInDrawOrder(const SceneObject* only, std::vector<SpriteEntry>& out) {
  out.clear();
  int index = 0;
  if (only) {
    // The walk starts in the middle of a tree here, so the ancestors' active state has to be
    // checked separately.
    if (only->activeInHierarchy()) CollectSprites(*only, out, index);
  } else if (Engine::HasCurrent()) {
    for (Scene* s : Engine::Current().Scenes().LoadedScenes())
      for (SceneObject* root : s->Roots()) CollectSprites(*root, out, index);
  }
  for (auto& e : out) e.z = (e.renderer ? e.renderer->transform() : e.drawable->transform()).position().z;
  // Later entries cover earlier ones. For example, (order 0, z 5), (order 0, z 1) and (order 1, z
  // 9) draw in just that sequence: z matters only between equal orders.
  std::sort(out.begin(), out.end(), [](const SpriteEntry& a, const SpriteEntry& b) {
    if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
    if (a.z != b.z) return a.z > b.z;
    return a.treeIndex < b.treeIndex;
  });
}

// One world sprite ready to draw (or a drawable of its own, which nothing is moved across).
struct WorldQuad {
  const Texture* texture;
  WorldDrawable* drawable;
  const SceneObject* owner;
  Vector2 corners[4];
  Rect uv;
  Color tint;
  Rect box;  // output pixels covered, with a pixel of margin for filtering
};

// Takes the extremes of all four corners, so it also holds for rotated and mirrored quads. Corners
// spanning (10, 20) to (30, 50) give the box {9, 19, 22, 32}.
Rect BoxOf(const Vector2 corners[4]) {
  float x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
  for (int i = 1; i < 4; ++i) {
    x0 = std::min(x0, corners[i].x), x1 = std::max(x1, corners[i].x);
    y0 = std::min(y0, corners[i].y), y1 = std::max(y1, corners[i].y);
  }
  return {x0 - 1, y0 - 1, x1 - x0 + 2, y1 - y0 + 2};
}

// The strict comparisons mean that boxes which merely share an edge do not overlap.
bool Overlap(const Rect& a, const Rect& b) {
  return a.x < b.xMax() && b.x < a.xMax() && a.y < b.yMax() && b.y < a.yMax();
}

// Each texture change costs the software rasteriser a block of memory and a state switch.
// A quad joins the latest earlier quad of its texture (an atlas page counts as one) when it overlaps none of the quads
// drawn between them: draws that cover different pixels give the same frame in either order,
// so the sorting order's result is kept exactly. Bounded look-back keeps it linear.
void AddGroupedByTexture(std::vector<WorldQuad>& quads, const WorldQuad& q) {
  // With A1, B1 in the list and A2 arriving, A2 clear of B1 gives A1, A2, B1, which saves a
  // texture change. If A2 touches B1's box the search stops there and A2 is appended, so it still
  // covers B1.
  constexpr int kLookBack = 48;
  for (int k = static_cast<int>(quads.size()) - 1, n = 0; k >= 0 && n < kLookBack; --k, ++n) {
    const WorldQuad& other = quads[static_cast<size_t>(k)];
    // This test must come first: an entry for a drawable has a null texture and an empty box, so
    // neither check below could be applied to it.
    if (other.drawable) break;
    if (other.texture->sdl == q.texture->sdl) {
      // The quad goes directly after its match, not before it, so it still covers that quad where
      // the two overlap. That is why the texture is compared before the overlap.
      quads.insert(quads.begin() + k + 1, q);
      return;
    }
    if (Overlap(other.box, q.box)) break;
  }
  quads.push_back(q);
}

// Lower depth draws first, so a camera with a higher depth ends up on top. The stable sort leaves
// cameras of equal depth in the order the scene search returned them.
std::vector<Camera*> CamerasInDepthOrder() {
  std::vector<Camera*> cams;
  if (!Engine::HasCurrent()) return cams;
  for (Camera* c : Engine::Current().Scenes().FindObjectsOfType<Camera>())
    if (c->isActiveAndEnabled()) cams.push_back(c);
  std::stable_sort(cams.begin(), cams.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
  return cams;
}

// SDL unloads the GL driver with the last GL window, and Mesa's own allocations then look
// like leaks to the sanitizer (and a new renderer pays the driver start-up again). The video
// subsystem and the driver stay up for the whole run instead. SDL keeps one allocation for the
// loaded driver to the end, which the sanitizer's suppressions (tests/lsan-suppressions.txt) name
// by KeepGraphicsDriverLoaded: SDL is built without frame pointers, so a leak report shows the
// frame above the one that calls into SDL, and these two stay apart for that.
[[gnu::noinline]] bool LoadGraphicsDriver() { return SDL_GL_LoadLibrary(nullptr) == 0; }

[[gnu::noinline]] void KeepGraphicsDriverLoaded() {
  static bool loaded = LoadGraphicsDriver();
  (void)loaded;
}

// Shoelace area of a convex polygon; corners in order either way round.
double PolygonArea(const Vector2* corners, int n) {
  double twice = 0;
  for (int i = 0; i < n; ++i) {
    const Vector2 &a = corners[i], &b = corners[(i + 1) % n];
    twice += static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
  }
  return std::abs(twice) / 2;
}

double Area(const Rect& r) { return static_cast<double>(r.width) * r.height; }

SDL_Color ToSdl(Color c) {
  auto ch = [](float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
  return {ch(c.r), ch(c.g), ch(c.b), ch(c.a)};
}
}  // namespace

// Every early return leaves renderer_ null, which is what ok() reports, and leaves the current
// renderer as it was. A window made before the failure is still destroyed by the destructor.
Renderer::Renderer(RendererConfig config) {
  if (!SDL_WasInit(SDL_INIT_VIDEO) && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    Log::Error(std::string("Renderer: cannot start SDL video: ") + SDL_GetError());
    return;
  }
  KeepGraphicsDriverLoaded();
  IMG_Init(IMG_INIT_PNG);
  if (!TTF_WasInit()) TTF_Init();
  // SDL reads this hint when a texture is created, so it has to be set before the texture cache
  // loads anything.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  // Made for GL from the start: SDL would otherwise replace the window with a new one when the
  // GL renderer starts, and whatever found the first one (a desktop tool) would lose it.
  window_ = SDL_CreateWindow(config.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, config.width,
                             config.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_OPENGL);
  if (!window_) {
    Log::Error(std::string("Renderer: cannot create window: ") + SDL_GetError());
    return;
  }
  // Target textures are asked for because RenderCamera draws into one.
  renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
  if (!renderer_) {
    Log::Warning(std::string("Renderer: no accelerated renderer, using software: ") + SDL_GetError());
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  }
  if (!renderer_) {
    Log::Error(std::string("Renderer: cannot create renderer: ") + SDL_GetError());
    return;
  }
  textures_ = std::make_unique<TextureCache>(renderer_);
  previous_ = g_current;
  // Must precede UpdateMapping, which publishes the mapping globally only for the current
  // renderer.
  g_current = this;
  UpdateMapping();
}

Renderer::~Renderer() {
  if (g_current == this) {
    g_current = previous_;
    // Falls back to the plain 1080×1920 mapping; a renderer that becomes current again publishes
    // its own at its next Draw.
    ScreenMapping::SetCurrent(ScreenMapping{});
  }
  // The layer and the cache were both built on the SDL renderer, so they go before it, and the
  // renderer goes before its window.
  screenLayer_.reset();
  textures_.reset();
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
}

Renderer* Renderer::Current() { return g_current; }

void Renderer::SetScreenLayerMaker(ScreenLayerMaker maker) { LayerMaker() = std::move(maker); }

ScreenLayer* Renderer::screenLayer() {
  // While there is no maker this stays null and is tried again on each call, so a maker registered
  // late still takes effect.
  if (!screenLayer_ && renderer_ && LayerMaker()) screenLayer_ = LayerMaker()(renderer_);
  return screenLayer_.get();
}

// Runs at the start of every Draw, so a resized window or a move to a display of another density
// is picked up by the next frame.
void Renderer::UpdateMapping() {
  int ow = 0, oh = 0, ww = 0, wh = 0;
  SDL_GetRendererOutputSize(renderer_, &ow, &oh);
  SDL_GetWindowSize(window_, &ww, &wh);
  // A 540-wide window with a 1080-wide output gives 2. A window width of 0 would divide by zero,
  // so it gives 1.
  mapping_ = ScreenMapping::Fit(ow, oh, ww > 0 ? static_cast<float>(ow) / ww : 1);
  if (g_current == this) ScreenMapping::SetCurrent(mapping_);
}

void Renderer::Draw() {
  if (!ok()) return;
  stats_ = {};
  lastTexture_ = nullptr;
  drawer_ = nullptr;
  if (tally_) tally_->clear();
  UpdateMapping();
  SDL_SetRenderTarget(renderer_, nullptr);
  SetClip(std::nullopt);
  Rect vp = mapping_.Viewport();
  auto cameras = CamerasInDepthOrder();
  // Without bars the first camera's background is the clear colour: one pass over the frame
  // fewer, which a software rasteriser feels.
  bool fills = mapping_.offsetX == 0 && mapping_.offsetY == 0 && !cameras.empty() && cameras[0]->clearBackground;
  SDL_Color clear = fills ? ToSdl(cameras[0]->backgroundColor) : SDL_Color{0, 0, 0, 255};
  ScreenLayer* layer = screenLayer();
  // Under an opaque full-screen page nothing of the world can be seen: neither it nor the
  // clear is drawn (the clear still paints the bars of a letterboxed frame).
  std::vector<Rect> hidden = layer ? layer->Hides(*this) : std::vector<Rect>{};
  bool covered = hidden.size() == 1 && hidden[0] == vp;
  if (cameras.empty() || (covered && !fills)) Clear(clear);
  for (size_t i = 0; i < cameras.size() && !covered; ++i) {
    Camera::View view = cameras[i]->ViewOn(vp.height, vp.center());
    drawer_ = nullptr;
    std::optional<size_t> backdrop = CollectWorld(view, nullptr, vp);
    // A world whose own backdrop hides the frame needs no background under it.
    if (i == 0 && !(backdrop && fills)) Clear(clear);
    SetClip(vp);
    if (cameras[i]->clearBackground && !(i == 0 && fills) && !backdrop) FillOpaque(vp, cameras[i]->backgroundColor);
    // What the screen layer paints over opaquely later (a popup's card, a panel) is not drawn.
    DrawCollected(view, backdrop.value_or(0), hidden);
  }
  SetClip(vp);
  drawer_ = nullptr;
  if (layer) {
    BeginGrouping();
    stats_.graphics = layer->Paint(*this);
    EndGrouping();
  }
  SetClip(std::nullopt);
  stats_.shadedScreens = Area(vp) > 0 ? stats_.shadedPixels / Area(vp) : 0;
}

void Renderer::CountShaded(double polygonArea, Rect box) {
  double shaded = std::min(polygonArea, Area(box.Intersect(clip_)));
  stats_.shadedPixels += shaded;
  if (tally_) (*tally_)[drawer_ && !drawer_->IsDestroyed() ? drawer_->Path() : "(clear)"] += shaded;
}

void Renderer::Clear(SDL_Color color) {
  SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, 255);
  SDL_RenderClear(renderer_);
  CountShaded(static_cast<double>(mapping_.outputWidth) * mapping_.outputHeight,
              {0, 0, static_cast<float>(mapping_.outputWidth), static_cast<float>(mapping_.outputHeight)});
}

namespace {
std::vector<WorldQuad> g_quads;  // the world being drawn; reused: main thread only

// An untinted opaque picture, upright, over every pixel of `frame`.
bool Hides(const WorldQuad& q, const Rect& frame) {
  if (q.drawable || !q.texture->opaque || ToSdl(q.tint).a < 255) return false;
  const Vector2* c = q.corners;
  auto same = [](float a, float b) { return std::abs(a - b) < 1e-3f; };
  bool upright = same(c[0].y, c[1].y) && same(c[1].x, c[2].x) && same(c[2].y, c[3].y) && same(c[3].x, c[0].x);
  Rect box = Rect::MinMax({std::min(c[0].x, c[2].x), std::min(c[0].y, c[2].y)},
                          {std::max(c[0].x, c[2].x), std::max(c[0].y, c[2].y)});
  // Within a hundredth of a pixel: every pixel centre of the frame is inside.
  constexpr float kSlack = 0.01f;
  return upright && box.x <= frame.x + kSlack && box.y <= frame.y + kSlack && box.xMax() >= frame.xMax() - kSlack &&
         box.yMax() >= frame.yMax() - kSlack;
}
}  // namespace

std::optional<size_t> Renderer::CollectWorld(const Camera::View& view, const SceneObject* only, Rect frame) {
  static std::vector<SpriteEntry> entries;  // reused: main thread only
  std::vector<WorldQuad>& quads = g_quads;
  SpritesInDrawOrder(only, entries);
  quads.clear();
  for (const SpriteEntry& e : entries) {
    if (e.drawable) {
      quads.push_back({nullptr, e.drawable, &e.drawable->sceneObject(), {}, {}, {}, {}});
      continue;
    }
    const SpriteRenderer& sr = *e.renderer;
    const Texture* tex = textures_->Get(sr.sprite.texture);
    if (!tex) continue;
    Rect b = sr.LocalBounds();
    Affine2D m = sr.transform().LocalToWorld();
    WorldQuad q{tex, nullptr, &sr.sceneObject(), {view.WorldToOutput(m.Apply({b.x, b.yMax()})), view.WorldToOutput(m.Apply({b.xMax(), b.yMax()})),
                view.WorldToOutput(m.Apply({b.xMax(), b.y})), view.WorldToOutput(m.Apply({b.x, b.y}))}, {}, sr.color, {}};
    q.uv = tex->Uv(sr.sprite.rect);
    if (sr.flipX) q.uv = {q.uv.xMax(), q.uv.y, -q.uv.width, q.uv.height};
    if (sr.flipY) q.uv = {q.uv.x, q.uv.yMax(), q.uv.width, -q.uv.height};
    q.box = BoxOf(q.corners);
    if (!Overlap(q.box, frame)) continue;  // out of view
    AddGroupedByTexture(quads, q);
  }
  // Whatever lies under the last picture that hides the whole frame cannot be seen.
  for (size_t k = quads.size(); k-- > 0;)
    if (Hides(quads[k], frame)) return k;
  return std::nullopt;
}

void Renderer::DrawCollected(const Camera::View& view, size_t from, const std::vector<Rect>& holes) {
  static std::vector<Rect> over, parts;  // reused: main thread only
  const Rect clip = clip_;
  // Draws `draw` through what is left of `box` outside the holes; false when nothing is.
  auto around = [&](const Rect& box, auto draw) {
    over.clear();
    for (const Rect& h : holes)
      if (Overlap(h, box)) over.push_back(h);
    if (over.empty()) {
      draw();
      return true;
    }
    Uncovered(box, over, parts);
    for (const Rect& part : parts) {
      SetClip(part.Intersect(clip));
      draw();
    }
    SetClip(clip);
    return !parts.empty();
  };
  for (size_t k = from; k < g_quads.size(); ++k) {
    const WorldQuad& q = g_quads[k];
    drawer_ = q.owner;
    if (q.drawable) {
      around(clip, [&] { stats_.drawCalls += q.drawable->DrawWorld(*this, view); });
      continue;
    }
    bool drawn = around(q.box, [&] {
      DrawQuad(q.texture, q.corners, q.uv, q.tint);
      ++stats_.drawCalls;
    });
    stats_.sprites += drawn;
  }
}

std::optional<Rect> Renderer::WorldBounds(const SceneObject& only) {
  if (!ok()) return std::nullopt;
  // A list of its own, so measuring leaves the shared list of DrawWorld untouched.
  std::vector<SpriteEntry> entries;
  SpritesInDrawOrder(&only, entries);
  // Stays empty until the first piece is added; starting from a zero rect would wrongly stretch
  // the box to the world origin.
  std::optional<Rect> box;
  auto add = [&box](Rect r) {
    box = box ? Rect::MinMax({std::min(box->x, r.x), std::min(box->y, r.y)},
                             {std::max(box->xMax(), r.xMax()), std::max(box->yMax(), r.yMax())})
              : r;
  };
  for (const SpriteEntry& e : entries) {
    if (e.drawable) {
      if (std::optional<Rect> r = e.drawable->WorldBounds(*this)) add(*r);
      continue;
    }
    Rect b = e.renderer->LocalBounds();
    Affine2D m = e.renderer->transform().LocalToWorld();
    // All four corners are needed because rotation moves the extremes: a 2×1 box turned by 90
    // degrees covers 1×2.
    const Vector2 corners[4] = {m.Apply(b.min()), m.Apply({b.xMax(), b.y}), m.Apply(b.max()), m.Apply({b.x, b.yMax()})};
    Vector2 lo = corners[0], hi = corners[0];
    for (const Vector2& c : corners) {
      lo = {std::min(lo.x, c.x), std::min(lo.y, c.y)};
      hi = {std::max(hi.x, c.x), std::max(hi.y, c.y)};
    }
    add(Rect::MinMax(lo, hi));
  }
  return box;
}

namespace {
const int kQuadIndices[6] = {0, 1, 2, 0, 2, 3};
}  // namespace

// Joins `w` to the latest earlier draw of its texture and clip when it overlaps none of the
// draws between them (draws over different pixels give the same frame in either order), so
// the painter's order is kept exactly. Bounded look-back keeps it linear.
void Renderer::AddGrouped(std::vector<Waiting>& waiting, const Waiting& w) {
  constexpr int kLookBack = 48;
  for (int k = static_cast<int>(waiting.size()) - 1, n = 0; k >= 0 && n < kLookBack; --k, ++n) {
    const Waiting& other = waiting[static_cast<size_t>(k)];
    if (other.texture == w.texture && other.clip == w.clip) {
      waiting.insert(waiting.begin() + k + 1, w);
      return;
    }
    if (Overlap(other.box, w.box)) break;
  }
  waiting.push_back(w);
}

void Renderer::DrawQuad(const Texture* texture, const Vector2 corners[4], Rect uv, Color tint) {
  SDL_Color c = ToSdl(tint);
  Vertex2D v[4];
  const float us[4] = {uv.x, uv.xMax(), uv.xMax(), uv.x};
  const float vs[4] = {uv.y, uv.y, uv.yMax(), uv.yMax()};
  for (int i = 0; i < 4; ++i) v[i] = {corners[i], c.r, c.g, c.b, c.a, {us[i], vs[i]}};
  Rect box = BoxOf(corners);  // with a pixel of margin on each side
  CountShaded(PolygonArea(corners, 4), {box.x + 1, box.y + 1, box.width - 2, box.height - 2});
  if (grouping_ && texture && texture->sdl) {
    Waiting w{texture->sdl, sdlClip_, box.Intersect(clip_), {}, {}};
    std::copy(v, v + 4, w.corners);
    AddGrouped(waiting_, w);
    return;
  }
  DrawTriangles(texture, v, 4, kQuadIndices, 6, false);
}

void Renderer::BeginGrouping() {
  waiting_.clear();
  grouping_ = true;
}

void Renderer::EndGrouping() {
  grouping_ = false;
  for (const Waiting& w : waiting_) DrawWaiting(w);
  waiting_.clear();
  SetSdlClip(sdlClip_);
}

void Renderer::DrawWaiting(const Waiting& w) {
  SetSdlClip(w.clip);
  if (!w.texture) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, w.corners[0].r, w.corners[0].g, w.corners[0].b, w.corners[0].a);
    SDL_FRect r{w.fill.x, w.fill.y, w.fill.width, w.fill.height};
    SDL_RenderFillRectF(renderer_, &r);
    return;
  }
  if (w.texture != lastTexture_) ++stats_.textureChanges;
  lastTexture_ = w.texture;
  SDL_RenderGeometry(renderer_, w.texture, reinterpret_cast<const SDL_Vertex*>(w.corners), 4, kQuadIndices, 6);
}

void Renderer::SetSdlClip(const std::optional<Rect>& clip) {
  if (!clip) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    return;
  }
  SDL_Rect r{static_cast<int>(clip->x), static_cast<int>(clip->y), static_cast<int>(clip->width),
             static_cast<int>(clip->height)};
  SDL_RenderSetClipRect(renderer_, &r);
}

// An untextured draw returns null and leaves lastTexture_ alone, so texture A, a plain shape and A
// again count as one change.
SDL_Texture* Renderer::Bind(const Texture* texture) {
  SDL_Texture* sdl = texture ? texture->sdl : nullptr;
  if (sdl && sdl != lastTexture_) ++stats_.textureChanges;
  if (sdl) lastTexture_ = sdl;
  return sdl;
}

void Renderer::DrawTriangles(const Texture* texture, const Vertex2D* vertices, int vertexCount, const int* indices,
                             int indexCount, bool counted) {
  static_assert(sizeof(Vertex2D) == sizeof(SDL_Vertex) && offsetof(Vertex2D, uv) == offsetof(SDL_Vertex, tex_coord));
  // What waits is drawn first: these go on top of it.
  for (const Waiting& w : waiting_) DrawWaiting(w);
  waiting_.clear();
  SetSdlClip(sdlClip_);
  SDL_RenderGeometry(renderer_, Bind(texture), reinterpret_cast<const SDL_Vertex*>(vertices),
                     vertexCount, indices, indexCount);
  if (vertexCount <= 0 || !counted) return;
  double area = 0;
  Vector2 lo = vertices[0].position, hi = lo;
  for (int i = 0; i + 2 < indexCount; i += 3) {
    const Vector2 tri[3] = {vertices[indices[i]].position, vertices[indices[i + 1]].position,
                            vertices[indices[i + 2]].position};
    area += PolygonArea(tri, 3);
  }
  for (int i = 1; i < vertexCount; ++i) {
    lo = {std::min(lo.x, vertices[i].position.x), std::min(lo.y, vertices[i].position.y)};
    hi = {std::max(hi.x, vertices[i].position.x), std::max(hi.y, vertices[i].position.y)};
  }
  CountShaded(area, Rect::MinMax(lo, hi));
}

void Renderer::FillRect(Rect px, Color color) {
  SDL_Color c = ToSdl(color);
  if (grouping_) {
    Waiting w{nullptr, sdlClip_, Rect{px.x - 1, px.y - 1, px.width + 2, px.height + 2}.Intersect(clip_), px, {}};
    w.corners[0].r = c.r, w.corners[0].g = c.g, w.corners[0].b = c.b, w.corners[0].a = c.a;
    AddGrouped(waiting_, w);
    CountShaded(Area(px), px);
    return;
  }
  SetSdlClip(sdlClip_);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
  SDL_FRect r{px.x, px.y, px.width, px.height};
  SDL_RenderFillRectF(renderer_, &r);
  CountShaded(Area(px), px);
}

void Renderer::FillOpaque(Rect px, Color color) {
  SDL_Color c = ToSdl(color);
  SetSdlClip(sdlClip_);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, 255);
  SDL_FRect r{px.x, px.y, px.width, px.height};
  SDL_RenderFillRectF(renderer_, &r);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  CountShaded(Area(px), px);
}

void Renderer::SetClip(std::optional<Rect> px) {
  if (!px) {
    sdlClip_.reset();
    if (!grouping_) SetSdlClip(sdlClip_);
    clip_ = {0, 0, static_cast<float>(mapping_.outputWidth), static_cast<float>(mapping_.outputHeight)};
    return;
  }
  int x0 = static_cast<int>(std::floor(px->x)), y0 = static_cast<int>(std::floor(px->y));
  int x1 = static_cast<int>(std::ceil(px->xMax())), y1 = static_cast<int>(std::ceil(px->yMax()));
  SDL_Rect r{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
  // SDL treats an empty clip rect as "no clipping"; a 0-sized mask must hide everything.
  if (r.w == 0 || r.h == 0) r = {-2, -2, 1, 1};
  sdlClip_ = Rect{static_cast<float>(r.x), static_cast<float>(r.y), static_cast<float>(r.w), static_cast<float>(r.h)};
  if (!grouping_) SetSdlClip(sdlClip_);
  clip_ = Rect{static_cast<float>(r.x), static_cast<float>(r.y), static_cast<float>(r.w), static_cast<float>(r.h)}.Intersect(
      {0, 0, static_cast<float>(mapping_.outputWidth), static_cast<float>(mapping_.outputHeight)});
}

// Returns an empty image when there is no renderer or the read fails.
PixelImage Renderer::ReadPixels() const {
  PixelImage img;
  if (!ok()) return img;
  Rect vp = mapping_.Viewport();
  SDL_Rect r{static_cast<int>(vp.x), static_cast<int>(vp.y), static_cast<int>(std::lround(vp.width)),
             static_cast<int>(std::lround(vp.height))};
  // Rounding the viewport's size may reach one pixel past the output, so the rect is trimmed to
  // what exists.
  r.w = std::min(r.w, mapping_.outputWidth - r.x);
  r.h = std::min(r.h, mapping_.outputHeight - r.y);
  img.width = r.w;
  img.height = r.h;
  img.rgba.resize(static_cast<size_t>(r.w) * r.h * 4);
  if (SDL_RenderReadPixels(renderer_, &r, SDL_PIXELFORMAT_RGBA32, img.rgba.data(), r.w * 4) != 0) {
    Log::Warning(std::string("Renderer: cannot read pixels: ") + SDL_GetError());
    return {};
  }
  return img;
}

void Renderer::Present() {
  if (ok()) SDL_RenderPresent(renderer_);
}

void Renderer::RenderFrame() {
  Draw();
  Present();
}

void Renderer::FinishFrame() {
  if (!ok()) return;
  std::uint8_t pixel[4];
  SDL_Rect one{0, 0, 1, 1};
  // The value is thrown away; asking for it makes SDL submit its queued commands and wait for the
  // result.
  SDL_RenderReadPixels(renderer_, &one, SDL_PIXELFORMAT_RGBA32, pixel, 4);
}

PixelImage Renderer::CaptureFrame() {
  Draw();
  return ReadPixels();
}

std::optional<PixelImage> Renderer::RenderCamera(const Camera& camera, int width, int height,
                                                 const SceneObject* only) {
  if (!ok() || width <= 0 || height <= 0) return std::nullopt;
  SDL_Texture* target =
      SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width, height);
  if (!target) {
    Log::Warning(std::string("Renderer: cannot create a render target: ") + SDL_GetError());
    return std::nullopt;
  }
  SDL_SetRenderTarget(renderer_, target);
  SetClip(std::nullopt);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_Color bg = ToSdl(camera.clearBackground ? camera.backgroundColor : Color::Clear());
  SDL_SetRenderDrawColor(renderer_, bg.r, bg.g, bg.b, bg.a);
  SDL_RenderClear(renderer_);
  Camera::View view = camera.ViewOn(static_cast<float>(height), {width / 2.0f, height / 2.0f});
  DrawCollected(view, CollectWorld(view, only, {0, 0, static_cast<float>(width), static_cast<float>(height)}).value_or(0));
  PixelImage img{width, height, std::vector<std::uint8_t>(static_cast<size_t>(width) * height * 4)};
  bool ok = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, img.rgba.data(), width * 4) == 0;
  SDL_SetRenderTarget(renderer_, nullptr);
  SDL_DestroyTexture(target);
  if (!ok) {
    Log::Warning(std::string("Renderer: cannot read the render target: ") + SDL_GetError());
    return std::nullopt;
  }
  return img;
}

}  // namespace engine
