/*
 * Packs pictures into shelves, rows stacked down a page with cells laid left to right in each. Add
 * pads the picture, gets a cell of the padded size from Reserve and uploads into it; Reserve tries
 * the pages in order through ReserveOn and makes another page only when none has room. Remove
 * turns cells back into gaps, which ReserveOn fills before fresh space. Cells include the padding,
 * while the Place that Add returns points at the picture inside it.
 */
#include "platform/render/TextureAtlas.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "platform/core/Log.h"

namespace engine {

namespace {

// The picture with kPadding copies of its edge pixels all round (corners included).
std::vector<Uint32> Padded(const SDL_Surface& rgba) {
  const int p = TextureAtlas::kPadding, w = rgba.w, h = rgba.h, pw = w + 2 * p;
  std::vector<Uint32> out(static_cast<size_t>(pw) * (h + 2 * p));
  for (int y = 0; y < h + 2 * p; ++y) {
    // Rows outside the picture clamp to its nearest row: with padding 1 and height 3, output rows
    // 0 to 4 read source rows 0, 0, 1, 2, 2.
    int sy = std::clamp(y - p, 0, h - 1);
    const auto* src = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(rgba.pixels) + sy * rgba.pitch);
    Uint32* dst = out.data() + static_cast<size_t>(y) * pw;
    for (int x = 0; x < p; ++x) dst[x] = src[0], dst[pw - 1 - x] = src[w - 1];
    std::memcpy(dst + p, src, static_cast<size_t>(w) * 4);
  }
  return out;
}

}  // namespace

TextureAtlas::TextureAtlas(SDL_Renderer* renderer) : TextureAtlas(renderer, Sizes{}) {}

TextureAtlas::TextureAtlas(SDL_Renderer* renderer, Sizes sizes) : renderer_(renderer), sizes_(sizes) {}

TextureAtlas::~TextureAtlas() {
  // The pages belong to the atlas, so it must be destroyed while the renderer still exists.
  for (Page& page : pages_) SDL_DestroyTexture(page.texture);
}

bool TextureAtlas::IsPage(const SDL_Texture* texture) const {
  return std::any_of(pages_.begin(), pages_.end(), [&](const Page& p) { return p.texture == texture; });
}

std::optional<TextureAtlas::Place> TextureAtlas::ReserveOn(Page& page, int w, int h) {
  // The lowest shelf that takes the cell without wasting more than a quarter of its height.
  Shelf* best = nullptr;
  // The height test stays in integers: a shelf 40 high takes cells 30 to 40 high, because 40 * 3 =
  // 120 must not exceed h * 4.
  for (Shelf& s : page.shelves)
    if (s.height >= h && s.height * 3 <= h * 4 && page.size - s.used >= w && (!best || s.height < best->height))
      best = &s;
  // A cell given back on a shelf of the right height comes first.
  for (Shelf& s : page.shelves) {
    if (s.height < h || s.height * 3 > h * 4) continue;
    for (auto& [x, width] : s.freed)
      if (width >= w) {
        Place place{page.texture, page.size, x, s.y};
        // The cell comes off the left of the gap: a gap 40 wide at x 100 that gives 30 leaves 10
        // at x 130. The place has already copied the old x.
        x += w, width -= w;
        std::erase_if(s.freed, [](const std::pair<int, int>& f) { return f.second == 0; });
        ++s.cells;
        return place;
      }
  }
  if (!best) {
    if (page.size - page.used < h || page.size < w) return std::nullopt;
    page.shelves.push_back({page.used, h, 0, 0, {}});
    page.used += h;
    best = &page.shelves.back();
  }
  Place place{page.texture, page.size, best->used, best->y};
  best->used += w;
  ++best->cells;
  return place;
}

std::optional<TextureAtlas::Place> TextureAtlas::Reserve(int w, int h) {
  for (Page& page : pages_)
    if (auto place = ReserveOn(page, w, h)) return place;
  const int size = pages_.empty() ? sizes_.firstPage : sizes_.page;
  SDL_Texture* texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, size, size);
  if (!texture) {
    Log::Warning(std::string("TextureAtlas: cannot make a page: ") + SDL_GetError());
    return std::nullopt;
  }
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  pages_.push_back({texture, size, {}, 0});
  return ReserveOn(pages_.back(), w, h);
}

std::optional<TextureAtlas::Place> TextureAtlas::Add(const SDL_Surface& rgba) {
  const int w = rgba.w + 2 * kPadding, h = rgba.h + 2 * kPadding;
  auto cell = Reserve(w, h);
  if (!cell) return std::nullopt;
  std::vector<Uint32> pixels = Padded(rgba);
  SDL_Rect area{cell->x, cell->y, w, h};
  if (SDL_UpdateTexture(cell->page, &area, pixels.data(), w * 4) != 0) {
    Log::Warning(std::string("TextureAtlas: cannot copy a picture onto a page: ") + SDL_GetError());
    return std::nullopt;
  }
  return Place{cell->page, cell->pageSize, cell->x + kPadding, cell->y + kPadding};
}

void TextureAtlas::Remove(const Place& place, int width) {
  auto page = std::find_if(pages_.begin(), pages_.end(), [&](const Page& p) { return p.texture == place.page; });
  if (page == pages_.end()) return;
  const int x = place.x - kPadding, y = place.y - kPadding;
  auto shelf = std::find_if(page->shelves.begin(), page->shelves.end(), [&](const Shelf& s) { return s.y == y; });
  if (shelf == page->shelves.end() || shelf->cells == 0) return;
  // When its last cell goes, the row restarts from the left and its gaps are dropped; otherwise
  // those gaps would overlap newly placed cells.
  if (--shelf->cells == 0) {
    shelf->used = 0;
    shelf->freed.clear();
  } else {
    shelf->freed.push_back({x, width + 2 * kPadding});
  }
  // Empty shelves at the bottom of the page give their rows back for any height.
  while (!page->shelves.empty() && page->shelves.back().cells == 0) {
    // A new shelf starts at page->used, so only the last shelf can return its rows; an empty one
    // above it keeps its height and is refilled in place.
    page->used -= page->shelves.back().height;
    page->shelves.pop_back();
  }
}

}  // namespace engine
