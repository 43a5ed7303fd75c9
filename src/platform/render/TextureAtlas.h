// Shared GPU pages for small pictures (icons, UI pieces, small decorations), owned by the
// TextureCache: each picture up to kMaxSide pixels a side is copied onto a page when it is
// first loaded, so the pictures drawn together mostly share one texture and the renderer's
// grouping by texture can join their draws. Larger pictures keep a texture of their own.
// The text rasterizer keeps its labels on pages of its own (other sizes) and takes a label
// off its page when it changes or goes (Remove), so a screen's text shares a few textures.
// Rule: every picture on a page is surrounded by a copy of its own edge pixels, so filtered
// drawing reads exactly what a texture of its own would give at its edges.
#pragma once

#include <optional>
#include <utility>
#include <vector>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace engine {

class TextureAtlas {
 public:
  // The first page is smaller: a software rasteriser pays for a page's whole area when it is
  // first drawn, and the start-up frame needs only a few small pictures.
  static constexpr int kFirstPageSize = 512;
  static constexpr int kPageSize = 1024;
  static constexpr int kMaxSide = 256;
  /// Edge pixels repeated around each picture.
  static constexpr int kPadding = 1;

  struct Place {
    SDL_Texture* page = nullptr;
    int pageSize = 0;  // pixels a side
    int x = 0, y = 0;  // the picture's top-left on the page
  };

  /// Pixels a side of the first page, of the pages after it, and of the largest picture.
  struct Sizes {
    int firstPage = kFirstPageSize, page = kPageSize, maxSide = kMaxSide;
  };

  explicit TextureAtlas(SDL_Renderer* renderer);
  TextureAtlas(SDL_Renderer* renderer, Sizes sizes);
  ~TextureAtlas();
  TextureAtlas(const TextureAtlas&) = delete;
  TextureAtlas& operator=(const TextureAtlas&) = delete;

  bool Fits(int width, int height) const { return width <= sizes_.maxSide && height <= sizes_.maxSide; }
  /// Copies an RGBA32 picture that Fits onto a page; empty when no page can be made (the
  /// caller then gives the picture a texture of its own).
  std::optional<Place> Add(const SDL_Surface& rgba);
  /// Gives back the cell of a picture `width` pixels wide that Add put at `place`: later
  /// pictures may take it (what was drawn from it before stays drawn).
  void Remove(const Place& place, int width);
  int pageCount() const { return static_cast<int>(pages_.size()); }
  bool IsPage(const SDL_Texture* texture) const;

 private:
  // A row of a page: pictures are placed left to right, none taller than the row.
  struct Shelf {
    int y, height, used;
    int cells = 0;                            // pictures on it now
    std::vector<std::pair<int, int>> freed;  // cells given back: x, width
  };
  struct Page {
    SDL_Texture* texture;
    int size;
    std::vector<Shelf> shelves;
    int used;  // height taken by shelves
  };
  /// Where a padded cell of w x h goes, taking a new shelf or page when needed.
  std::optional<Place> Reserve(int w, int h);
  static std::optional<Place> ReserveOn(Page& page, int w, int h);

  SDL_Renderer* renderer_;
  Sizes sizes_;
  std::vector<Page> pages_;
};

}  // namespace engine
