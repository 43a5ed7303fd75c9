#include "platform/ui/CanvasPainter.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/render/Renderer.h"
#include "platform/render/Uncovered.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Mask.h"
#include "platform/ui/NineSlice.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextInput.h"
#include "platform/ui/TextRasterizer.h"

namespace engine {

namespace {

// A colour's alpha as the GPU gets it: 0 draws nothing, 255 hides what is under it.
int AlphaByte(float a) { return static_cast<int>(std::clamp(a, 0.0f, 1.0f) * 255.0f + 0.5f); }

// Whole output pixels inside `r` (within a hundredth of a pixel): the pixels whose centres
// a quad over `r` surely covers.
Rect PixelsInside(const Rect& r) {
  constexpr float kSlack = 0.01f;
  float x0 = std::ceil(r.x - kSlack), y0 = std::ceil(r.y - kSlack);
  float x1 = std::floor(r.xMax() + kSlack), y1 = std::floor(r.yMax() + kSlack);
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

double Area(const Rect& r) { return static_cast<double>(r.width) * r.height; }

bool Holds(const Rect& outer, const Rect& inner) {
  return outer.x <= inner.x && outer.y <= inner.y && outer.xMax() >= inner.xMax() && outer.yMax() >= inner.yMax();
}

// Part of the frame that a picture paints opaquely (graphic `at` in walk order, output pixels).
struct Hole {
  int at;
  Rect px;
};

// The painter walks the canvases twice a frame. The first walk (`looking`) draws nothing: it
// finds the last picture that hides the whole frame (opaque, unclipped, over every pixel) and
// the large parts of the frame other pictures paint opaquely (card backs, pages). The second
// draws from that picture on, and draws nothing where a later picture paints over it anyway:
// a graphic under such a part is left out, or drawn through the bands around it.
struct Painter {
  Renderer& r;
  TextRasterizer& text;
  const ScreenMapping& m;
  std::vector<Hole>& holes;
  std::vector<Rect>& over_;   // the holes over the graphic at hand
  std::vector<Rect>& parts_;  // what is left of it to draw
  bool looking = false;
  int firstShown = 0;  // graphics before this one (in walk order) are under a cover
  int cover = -1;      // found by the looking walk
  int graphic = 0;     // walk order of the graphic at hand
  int drawn = 0;

  // Holes smaller than this share of the frame are not worth the extra draws.
  static constexpr double kLeastHole = 0.04;

  // True when the graphic at hand is to be drawn; counts it in walk order either way.
  bool Shown() { return graphic++ >= firstShown && !looking; }

  bool HidesFrame(const Image& img, const Image::Layout& layout, Color c, std::optional<Rect> clip) const {
    if (AlphaByte(c.a) < 255 || img.shape != Image::Shape::None) return false;
    if (img.sprite.valid()) {
      const Texture* tex = r.textures().Get(img.sprite.texture);
      if (!tex || !tex->opaque) return false;
    }
    Rect vp = m.Viewport();
    auto holds = [&vp](const Rect& a) {
      constexpr float kSlack = 0.01f;
      return a.x <= vp.x + kSlack && a.y <= vp.y + kSlack && a.xMax() >= vp.xMax() - kSlack &&
             a.yMax() >= vp.yMax() - kSlack;
    };
    return holds(layout.drawn) && (!clip || holds(*clip));
  }

  // The whole pixels an image paints opaquely: all of it for an opaque picture or colour, the
  // inside of a rounded card's corners; none for anything see-through.
  std::optional<Rect> OpaquePart(const Image& img, const Image::Layout& layout, Color c,
                                 std::optional<Rect> clip) const {
    if (AlphaByte(c.a) < 255 || img.shape == Image::Shape::Circle) return std::nullopt;
    Rect part = layout.drawn;
    if (img.shape == Image::Shape::RoundedRect) {
      Image::ShapeSize size = img.ShapeIn(part, m.scale);
      float k = std::round(size.radius) + std::round(size.softness) + 1;
      part = {part.x + k, part.y + k, part.width - 2 * k, part.height - 2 * k};
    } else if (img.sprite.valid()) {
      const Texture* tex = r.textures().Get(img.sprite.texture);
      if (!tex || !tex->opaque) return std::nullopt;
    }
    if (clip) part = part.Intersect(*clip);
    part = PixelsInside(part);
    if (Area(part) < kLeastHole * Area(m.Viewport())) return std::nullopt;
    return part;
  }

  // Draws `paint` (the graphic at hand, over `box`) where no later picture paints anyway.
  // False when nothing of it was drawn.
  template <class Paint>
  bool Around(const Rect& box, std::optional<Rect> clip, Paint paint) {
    over_.clear();
    for (const Hole& h : holes)
      if (h.at > graphic && h.px.x < box.xMax() && box.x < h.px.xMax() && h.px.y < box.yMax() && box.y < h.px.yMax()) {
        if (Holds(h.px, box)) return false;
        over_.push_back(h.px);
      }
    if (over_.empty()) {
      paint();
      return true;
    }
    Uncovered(box, over_, parts_);
    for (const Rect& part : parts_) {
      Rect b = clip ? part.Intersect(*clip) : part;
      if (b.width <= 0 || b.height <= 0) continue;
      r.SetClip(b);
      paint();
    }
    r.SetClip(clip);
    return !parts_.empty();
  }

  // Canvas space (y up) to output pixels.
  Rect ToOutput(const Rect& c) const {
    // The top edge in y-up space is yMax, so that is the corner to flip. In a frame 1920 high, a
    // rect with y 100 and height 200 has its top at reference y 1620.
    Vector2 tl = m.ReferenceToScreen({c.x, ScreenMapping::kReferenceHeight - c.yMax()});
    return {tl.x, tl.y, c.width * m.scale, c.height * m.scale};
  }

  void Quad(const Texture* tex, Rect px, Rect uv, Color tint) {
    Vector2 corners[4] = {{px.x, px.y}, {px.xMax(), px.y}, {px.xMax(), px.yMax()}, {px.x, px.yMax()}};
    r.DrawQuad(tex, corners, uv, tint);
  }

  static Color WithAlpha(Color c, float a) { return {c.r, c.g, c.b, c.a * a}; }

  void Sliced(const Texture* tex, Rect px, Insets pxBorder, Rect uv, Insets uvBorder, Color tint) {
    NineSliceResult slices = NineSlice(px, pxBorder, uv, uvBorder);
    for (int i = 0; i < slices.count; ++i) Quad(tex, slices.pieces[i].px, slices.pieces[i].uv, tint);
  }

  // Shapes are a generated disc cut in nine: whole quarter-discs at the corners, its middle
  // row and column stretched over the edges and centre.
  void DrawShape(const Image& img, Rect px, Color c) {
    Image::ShapeSize size = img.ShapeIn(px, m.scale);
    int radius = static_cast<int>(std::lround(size.radius)), soft = static_cast<int>(std::lround(size.softness));
    const Texture* disc = r.textures().Disc(radius, soft);
    // Without a disc texture the shape falls back to a plain rectangle.
    if (!disc) {
      r.FillRect(px, c);
      return;
    }
    float k = static_cast<float>(radius + soft);
    Rect whole = disc->Uv(0, 0, static_cast<float>(disc->width), static_cast<float>(disc->height));
    // Insets of half the disc leave a centre of zero size in the texture, so the stretched parts
    // sample only its middle row and column.
    Insets half{whole.width / 2, whole.height / 2, whole.width / 2, whole.height / 2};
    Sliced(disc, px, {k, k, k, k}, whole, half, c);
  }

  void DrawImage(const Image& img, Rect px, float alpha, std::optional<Rect> clip) {
    Image::Layout layout = img.LayoutIn(px);
    Color c = WithAlpha(img.DrawColor(), alpha);
    if (layout.drawn.width <= 0 || layout.drawn.height <= 0 || AlphaByte(c.a) == 0) return;
    if (looking) {
      if (HidesFrame(img, layout, c, clip)) cover = graphic;
      if (std::optional<Rect> part = OpaquePart(img, layout, c, clip)) holes.push_back({graphic, *part});
    }
    int at = graphic;
    if (!Shown()) return;
    graphic = at;  // the holes over it are those of later graphics
    r.SetDrawer(&img.sceneObject());
    drawn += Around(layout.drawn, clip, [&] { PaintImage(img, layout, c); });
    ++graphic;
  }

  void PaintImage(const Image& img, const Image::Layout& layout, Color c) {
    if (img.shape != Image::Shape::None) {
      DrawShape(img, layout.drawn, c);
      return;
    }
    const Texture* tex = img.sprite.valid() ? r.textures().Get(img.sprite.texture) : nullptr;
    if (!tex) {
      if (!img.sprite.valid()) r.FillRect(layout.drawn, c);
      return;
    }
    const PixelRect& s = img.sprite.rect;
    Rect f = layout.spriteFraction;
    Rect uv = tex->Uv(s.x + f.x * s.width, s.y + f.y * s.height, f.width * s.width, f.height * s.height);
    if (img.type == Image::Type::Sliced && !img.sprite.border.empty()) {
      const Insets& b = img.sprite.border;
      float k = img.borderScale * m.scale;
      const float w = static_cast<float>(tex->sdlWidth), h = static_cast<float>(tex->sdlHeight);
      Insets uvBorder{b.left / w, b.top / h, b.right / w, b.bottom / h};
      Sliced(tex, layout.drawn, {b.left * k, b.top * k, b.right * k, b.bottom * k}, uv, uvBorder, c);
    } else {
      Quad(tex, layout.drawn, uv, c);
    }
  }

  // Text sits on whole output pixels at its rasterised size, so glyphs map 1:1 and stay sharp.
  void DrawText(const Text& t, Rect px, float alpha, const TextInput* caretOf, std::optional<Rect> clip) {
    int at = graphic;
    if (AlphaByte(alpha * t.stateTint.a) == 0) return;
    int pixelSize = static_cast<int>(std::lround(t.fontSize * m.scale));
    if (looking) {
      // Made before anything of the frame is drawn: a text page then changes while no draw
      // waits on it.
      text.Get(t, pixelSize, static_cast<int>(std::floor(px.width)));
      ++graphic;
      return;
    }
    if (!Shown()) return;
    graphic = at;
    r.SetDrawer(&t.sceneObject());
    auto& block = text.Get(t, pixelSize, static_cast<int>(std::floor(px.width)));
    int h = static_cast<int>(t.alignment) % 3, v = static_cast<int>(t.alignment) / 3;
    float x = px.x + (px.width - block.width) * h * 0.5f;
    float y = px.y + (px.height - block.height) * v * 0.5f;
    x = std::round(x);
    y = std::round(y);
    if (block.texture) {
      Texture tex{block.texture, block.width, block.height, block.x, block.y, block.textureWidth, block.textureHeight};
      Rect box{x, y, static_cast<float>(block.width), static_cast<float>(block.height)};
      Rect uv = tex.Uv(0, 0, static_cast<float>(block.width), static_cast<float>(block.height));
      drawn += Around(box, clip, [&] { Quad(&tex, box, uv, {1, 1, 1, alpha * t.stateTint.a}); });
    }
    ++graphic;
    if (caretOf) DrawCaret(*caretOf, t, pixelSize, block.height > 0 ? block.height : block.lineHeight, x, y, px);
  }

  void DrawCaret(const TextInput& input, const Text& t, int pixelSize, int height, float x, float y, Rect px) {
    // Blinks twice a second on real time, so a paused game still shows where typing goes.
    if (std::fmod(Time::unscaledTime(), 1.0) >= 0.5) return;
    int h = static_cast<int>(t.alignment) % 3;
    // With no text, the caret is aligned in the rect itself instead of following the block's
    // position.
    if (input.text().empty()) {
      x = px.x + px.width * h * 0.5f;
      y = px.y + (px.height - height) * (static_cast<int>(t.alignment) / 3) * 0.5f;
    }
    // The caret is an offset into the text and must not exceed its length, because substr throws
    // past the end.
    float cx = x + text.Measure(std::string_view(input.text()).substr(0, input.caret()), pixelSize, t.bold);
    // Three reference pixels wide, but at least one output pixel: a scale of 0.1 rounds to 0 and
    // is raised to 1.
    float w = std::max(1.0f, std::round(3 * m.scale));
    r.FillRect({std::round(cx), y, w, static_cast<float>(height)}, t.color);
  }

  // Frames are passed down so each object's rect is computed once.
  void Paint(const SceneObject& o, const RectTransform::Frame& frame, std::optional<Rect> clip, float alpha) {
    if (o.IsDestroyed() || !o.activeSelf()) return;
    // One group and one graphic of each kind an object; looked up without building lists.
    if (const CanvasGroup* g = o.GetComponent<CanvasGroup>(); g && g->enabled()) alpha *= g->alpha;
    // A wholly transparent group draws nothing, whatever its children's colours.
    if (AlphaByte(alpha) == 0) return;
    Rect px = ToOutput(frame.World());
    const Mask* mask = o.GetComponent<Mask>();
    if (mask && !mask->enabled()) mask = nullptr;
    if (!mask || mask->showMaskGraphic) {
      const TextInput* focused = nullptr;
      if (TextInput* sel = EventSystem::Selected()) focused = sel;
      if (const Image* img = o.GetComponent<Image>(); img && img->enabled()) DrawImage(*img, px, alpha, clip);
      if (const Text* txt = o.GetComponent<Text>(); txt && txt->enabled()) {
        const TextInput* caretOf = focused && focused->textComponent.get() == txt ? focused : nullptr;
        DrawText(*txt, px, alpha, caretOf, clip);
      }
    }
    std::optional<Rect> inner = clip;
    if (mask) {
      inner = clip ? clip->Intersect(px) : px;
      if (!looking) r.SetClip(inner);
    }
    for (int i = 0, n = o.ChildCount(); i < n; ++i) {
      const SceneObject* child = o.Child(i);
      auto* rt = child->GetComponent<RectTransform>();
      Paint(*child, rt ? rt->FrameIn(frame) : frame, inner, alpha);
    }
    if (mask && !looking) r.SetClip(clip);
  }
};

class CanvasLayer : public ScreenLayer {
 public:
  explicit CanvasLayer(SDL_Renderer* renderer) : text(renderer) {}

  std::vector<Rect> Hides(Renderer& renderer) override {
    text.DropDestroyed();
    holes_.clear();
    Painter p{renderer, text, renderer.mapping(), holes_, over_, parts_};
    p.looking = true;
    Walk(p);
    cover_ = p.cover;
    if (cover_ >= 0) return {renderer.mapping().Viewport()};
    std::vector<Rect> parts;
    for (const Hole& h : holes_) parts.push_back(h.px);
    return parts;
  }

  int Paint(Renderer& renderer) override {
    Painter p{renderer, text, renderer.mapping(), holes_, over_, parts_};
    p.firstShown = std::max(0, std::exchange(cover_, -1));
    Walk(p);
    holes_.clear();
    return p.drawn;
  }

  TextRasterizer text;

 private:
  static void Walk(Painter& p) {
    Rect viewport = p.m.Viewport();
    for (Canvas* canvas : Canvas::InDrawOrder()) {
      if (!p.looking) p.r.SetClip(viewport);
      p.Paint(canvas->sceneObject(), RectTransform::FrameOf(canvas->sceneObject()), viewport, 1);
    }
  }

  // What the last Hides found, for the Paint that follows.
  int cover_ = -1;
  std::vector<Hole> holes_;
  std::vector<Rect> over_, parts_;  // the painter's scratch lists, kept from frame to frame

};

}  // namespace

void InstallCanvasPainter() {
  static bool installed = false;
  // The exchange marks it installed and returns the earlier value, so only the first call
  // registers the maker.
  if (std::exchange(installed, true)) return;
  Renderer::SetScreenLayerMaker([](SDL_Renderer* r) { return std::make_unique<CanvasLayer>(r); });
}

TextRasterizer& CanvasText(Renderer& renderer) {
  InstallCanvasPainter();
  // The cast is unchecked: the renderer's screen layer must exist and be the CanvasLayer made by
  // the maker above.
  return static_cast<CanvasLayer*>(renderer.screenLayer())->text;
}

}  // namespace engine
