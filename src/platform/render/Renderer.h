// The app's renderer: an SDL window (offscreen when SDL_VIDEODRIVER=offscreen) and its
// SDL_Renderer, the texture cache, and the frame drawing: every camera's world (sprites by
// sorting order, z, tree order), then the screen layer (the UI's canvases, registered by the
// UI: the renderer knows nothing of it), letterboxed into the 1080×1920 reference frame.
// Owned by the app shell; tests make their own. At most one is current (the last created);
// without one, components still work and nothing draws.
//
//   engine::Renderer renderer({540, 960});
//   renderer.Draw(); auto frame = renderer.ReadPixels(); renderer.Present();
//   engine::SavePng(renderer.CaptureFrame(), "shot.png");
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Vector.h"
#include "platform/render/Camera.h"
#include "platform/render/PixelImage.h"
#include "platform/render/Rect.h"
#include "platform/render/ScreenMapping.h"
#include "platform/render/TextureCache.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Color;
struct SDL_Texture;

namespace engine {

class Camera;
class Renderer;
class SceneObject;

/// One corner of a textured triangle: output pixels, a tint, texture coordinates 0..1.
struct Vertex2D {
  Vector2 position;
  std::uint8_t r = 255, g = 255, b = 255, a = 255;
  Vector2 uv;
};

/// What is drawn over the world in screen space. The module that owns it registers a maker
/// once (Renderer::SetScreenLayerMaker); each renderer makes its own layer when first needed.
class ScreenLayer {
 public:
  virtual ~ScreenLayer() = default;
  /// Asked before the world is drawn: the large parts of the frame (whole output pixels) that
  /// the layer's next Paint covers with opaque pictures, nothing under them shows. The whole
  /// viewport alone when the layer hides all of it: the clear and the world are then not drawn.
  virtual std::vector<Rect> Hides(Renderer& renderer) = 0;
  /// Draws the layer into the current frame; returns how many graphics it drew.
  virtual int Paint(Renderer& renderer) = 0;
};

struct RendererConfig {
  int width = 540, height = 960;  // window size (portrait)
  std::string title = "Pinafore";
};

class Renderer {
 public:
  explicit Renderer(RendererConfig config = {});
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  static Renderer* Current();
  /// False when SDL could not make a window or renderer (logged); drawing then does nothing.
  bool ok() const { return renderer_ != nullptr; }

  /// Draws the frame into the back buffer: world through every camera, then the canvases.
  void Draw();
  /// The reference-frame area of what Draw drew, in output pixels. Call before Present.
  PixelImage ReadPixels() const;
  void Present();
  /// Draw, then Present: one frame of the game loop.
  void RenderFrame();
  /// Waits until the GPU has done everything asked so far (a one-pixel read-back), so frames
  /// cannot pile up in the driver's queue.
  void FinishFrame();
  /// Draws the current state and reads it back without presenting (screenshots).
  PixelImage CaptureFrame();
  /// One camera's world into an off-screen target (see Camera::RenderToTexture).
  std::optional<PixelImage> RenderCamera(const Camera& camera, int width, int height,
                                         const SceneObject* only = nullptr);

  /// The world box of what the subtree of `only` draws now (x, y its lower-left corner, y up);
  /// nothing when it draws nothing or is inactive. Frames object snapshots.
  std::optional<Rect> WorldBounds(const SceneObject& only);

  const ScreenMapping& mapping() const { return mapping_; }
  TextureCache& textures() { return *textures_; }
  using ScreenLayerMaker = std::function<std::unique_ptr<ScreenLayer>(SDL_Renderer*)>;
  /// Replaces the maker of the screen layer (renderers that already made one keep it).
  static void SetScreenLayerMaker(ScreenLayerMaker maker);
  /// This renderer's screen layer, made on first use; null without a maker.
  ScreenLayer* screenLayer();
  SDL_Renderer* sdl() const { return renderer_; }
  SDL_Window* window() const { return window_; }

  struct Stats {
    int sprites = 0;   // world sprites drawn in the last Draw
    int graphics = 0;  // UI images and texts drawn in the last Draw
    int drawCalls = 0;  // world geometry calls of the last Draw
    int textureChanges = 0;  // between consecutive textured draws of the last Draw (world and UI)
    /// Output pixels shaded by the last Draw: every clear, fill and quad counted over the
    /// part of it inside the clip (what a rasteriser pays for, overdraw included).
    double shadedPixels = 0;
    /// shadedPixels in frames: 1 is each pixel of the reference frame shaded once.
    double shadedScreens = 0;
  };
  const Stats& stats() const { return stats_; }
  /// While set, `tally` holds the last Draw's shaded pixels by the path of the object that drew
  /// them ("(clear)" for the clear and camera backgrounds): where a frame's overdraw comes from
  /// (bench_frames --breakdown). Null stops it.
  void SetShadeTally(std::map<std::string, double>* tally) { tally_ = tally; }
  /// The object the draws that follow belong to, for the tally.
  void SetDrawer(const SceneObject* drawer) { drawer_ = drawer; }

  // Drawing primitives in output pixels, used by the canvas painter.
  /// A textured quad: corners top-left, top-right, bottom-right, bottom-left; uv in 0..1.
  void DrawQuad(const Texture* texture, const Vector2 corners[4], Rect uv, Color tint);
  /// Textured triangles in output pixels, one call to the GPU (skeletons batch a texture run).
  /// `counted`: its pixels go into the shaded count (false for a quad already counted).
  void DrawTriangles(const Texture* texture, const Vertex2D* vertices, int vertexCount, const int* indices,
                     int indexCount, bool counted = true);
  void FillRect(Rect px, Color color);
  /// Limits drawing to `px` (intersected with nothing; callers intersect nested clips); nullopt lifts it.
  void SetClip(std::optional<Rect> px);
  /// The output pixels drawing is limited to now: what lies wholly outside need not be drawn.
  Rect clip() const { return clip_; }

 private:
  void UpdateMapping();
  void FillOpaque(Rect px, Color color);
  /// Counts the pixels of a polygon (output pixels) inside the clip; `box` bounds it.
  void CountShaded(double polygonArea, Rect box);
  /// Lines up the world seen through `view` (only the subtree of `only`, when given) in draw
  /// order, leaving out what lies outside `frame` (output pixels). Returns the last picture
  /// that hides the whole frame, when one does: nothing before it can be seen.
  std::optional<size_t> CollectWorld(const Camera::View& view, const SceneObject* only, Rect frame);
  /// While grouping (the screen layer's paint), quads and fills wait and are drawn by
  /// EndGrouping, each moved back beside the latest earlier one of its texture and clip when it
  /// overlaps none of the draws between them: the frame is the same, in fewer texture changes.
  void BeginGrouping();
  void EndGrouping();
  // A quad or fill waiting to be drawn.
  struct Waiting {
    SDL_Texture* texture;  // null for a fill
    std::optional<Rect> clip;  // whole pixels, as SDL takes it
    Rect box;  // output pixels it may touch, inside the clip
    Rect fill;  // a fill's rect
    Vertex2D corners[4];  // a quad's
  };
  static void AddGrouped(std::vector<Waiting>& waiting, const Waiting& w);
  /// Draws `w` through its clip.
  void DrawWaiting(const Waiting& w);
  void SetSdlClip(const std::optional<Rect>& clip);
  /// Draws the world lined up last, from `from` on, nothing of it inside `holes` (whole output
  /// pixels the screen layer paints over later).
  void DrawCollected(const Camera::View& view, size_t from, const std::vector<Rect>& holes = {});
  void Clear(SDL_Color color);
  /// The SDL texture of a draw, counting a change from the last textured draw.
  SDL_Texture* Bind(const Texture* texture);

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  ScreenMapping mapping_;
  std::unique_ptr<TextureCache> textures_;
  std::unique_ptr<ScreenLayer> screenLayer_;
  Stats stats_;
  const SDL_Texture* lastTexture_ = nullptr;
  Rect clip_;  // the output pixels drawing is limited to now
  std::optional<Rect> sdlClip_;  // the clip asked for last (whole pixels)
  bool grouping_ = false;
  std::vector<Waiting> waiting_;
  std::map<std::string, double>* tally_ = nullptr;
  const SceneObject* drawer_ = nullptr;
  Renderer* previous_ = nullptr;
};

}  // namespace engine
