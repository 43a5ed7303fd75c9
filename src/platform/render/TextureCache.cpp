/*
 * Maps string keys to textures from three sources: files decoded by Load, discs drawn by Disc and
 * pixels handed to Put. Files and discs try the atlas first and fall back to a texture of their
 * own through Whole, whereas Put skips the atlas. Ownership follows from that: the atlas destroys
 * its pages, and this cache destroys the rest. Get and Disc store failures too, as entries with a
 * null sdl, and turn them into a null result on each later call.
 */
#include "platform/render/TextureCache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/Log.h"
#include "platform/render/PixelImage.h"
#include "platform/render/Sprite.h"

namespace engine {

namespace {
// The header first: a picture claiming a huge size would take gigabytes and seconds to decode.
SDL_Surface* DecodeChecked(const std::string& file) {
  if (std::string problem = PictureProblem(file); !problem.empty()) {
    Log::Warning("TextureCache: refused " + file + ": " + problem);
    return nullptr;
  }
  SDL_Surface* surface = IMG_Load(file.c_str());
  if (!surface) Log::Warning("TextureCache: cannot load " + file + ": " + IMG_GetError());
  return surface;
}

// Pictures without an alpha channel are opaque; others only when no pixel lets light through.
bool IsOpaque(SDL_Surface& surface) {
  // A palette or a colour key can make pixels transparent without an alpha channel, so such
  // pictures go on to the pixel scan, where conversion to RGBA32 turns both into alpha.
  if (!SDL_ISPIXELFORMAT_ALPHA(surface.format->format) && !surface.format->palette && !SDL_HasColorKey(&surface))
    return true;
  SDL_Surface* rgba = surface.format->format == SDL_PIXELFORMAT_RGBA32
                          ? &surface
                          : SDL_ConvertSurfaceFormat(&surface, SDL_PIXELFORMAT_RGBA32, 0);
  // Not opaque is the cautious answer: a wrong true would let pictures underneath be skipped
  // although they show through.
  if (!rgba) return false;
  bool opaque = true;
  for (int y = 0; y < rgba->h && opaque; ++y) {
    const auto* row = static_cast<const Uint8*>(rgba->pixels) + static_cast<ptrdiff_t>(y) * rgba->pitch;
    for (int x = 0; x < rgba->w && opaque; ++x) opaque = row[4 * x + 3] == 255;
  }
  if (rgba != &surface) SDL_FreeSurface(rgba);
  return opaque;
}

Texture Whole(SDL_Texture* sdl) {
  Texture t;
  t.sdl = sdl;
  SDL_QueryTexture(sdl, nullptr, nullptr, &t.width, &t.height);
  t.sdlWidth = t.width;
  t.sdlHeight = t.height;
  SDL_SetTextureBlendMode(sdl, SDL_BLENDMODE_BLEND);
  return t;
}
}  // namespace

TextureCache::TextureCache(SDL_Renderer* renderer) : renderer_(renderer), atlas_(renderer) {
  static std::uint64_t made = 0;
  // Counting starts at 1, so 0 is never the id of a cache.
  id_ = ++made;
}

TextureCache::~TextureCache() {
  // Many entries can share one page, and atlas_ destroys its pages after this body, so destroying
  // them here would free them twice.
  for (auto& [path, t] : textures_)
    if (t.sdl && !atlas_.IsPage(t.sdl)) SDL_DestroyTexture(t.sdl);
}

Texture TextureCache::Load(const std::string& file) {
  SDL_Surface* surface = DecodeChecked(file);
  if (!surface) return {};
  Texture t;
  if (atlas_.Fits(surface->w, surface->h)) {
    SDL_Surface* rgba = surface->format->format == SDL_PIXELFORMAT_RGBA32
                            ? surface
                            : SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    if (rgba) {
      if (auto place = atlas_.Add(*rgba)) {
        t = {place->page, rgba->w, rgba->h, place->x, place->y, place->pageSize, place->pageSize};
      }
      if (rgba != surface) SDL_FreeSurface(rgba);
    }
  }
  // Reached with no texture when the picture is too large for the atlas, its conversion failed or
  // no page took it.
  if (!t.sdl) {
    if (SDL_Texture* own = SDL_CreateTextureFromSurface(renderer_, surface))
      t = Whole(own);
    else
      Log::Warning("TextureCache: cannot load " + file + ": " + SDL_GetError());
  }
  if (t.sdl) t.opaque = IsOpaque(*surface);
  SDL_FreeSurface(surface);
  return t;
}

namespace {
bool IsMadeKey(std::string_view key) { return key.starts_with(TextureCache::kMadePrefix); }
}  // namespace

const Texture* TextureCache::Get(const std::filesystem::path& file) {
  std::string key = file.string();
  auto it = textures_.find(key);
  if (it == textures_.end()) {
    // Returning before the emplace leaves no failed entry behind.
    if (IsMadeKey(key)) return nullptr;  // released, or made by another renderer: no file to load
    it = textures_.emplace(std::move(key), Load(ResolveTexturePath(file).string())).first;
  }
  return it->second.sdl ? &it->second : nullptr;
}

const Texture* TextureCache::Put(const std::string& key, const PixelImage& image) {
  if (!IsMadeKey(key) || image.empty()) {
    Log::Warning("TextureCache: refused to make \"" + key + "\" (not a made key, or no pixels)");
    return nullptr;
  }
  // The old picture goes first, so pointers to it end here, and a failed upload below leaves the
  // key with no picture at all.
  Release(key);
  SDL_Texture* sdl = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, image.width,
                                       image.height);
  if (!sdl || SDL_UpdateTexture(sdl, nullptr, image.rgba.data(), image.width * 4) != 0) {
    Log::Warning("TextureCache: cannot make \"" + key + "\": " + SDL_GetError());
    if (sdl) SDL_DestroyTexture(sdl);
    return nullptr;
  }
  // The map keeps its elements in place as it grows, so this pointer lasts until the key is
  // released or replaced.
  return &(textures_[key] = Whole(sdl));
}

void TextureCache::Release(const std::string& key) {
  if (!IsMadeKey(key)) return;
  auto it = textures_.find(key);
  if (it == textures_.end()) return;
  // Needs no page check: made keys enter the map only through Put, which gives each a texture of
  // its own.
  if (it->second.sdl) SDL_DestroyTexture(it->second.sdl);
  textures_.erase(it);
}

namespace {

// Coverage of a pixel whose centre lies `d` from the disc's centre.
float DiscAlpha(float d, int radius, int softness) {
  float outer = static_cast<float>(radius + softness);
  // A hard edge still gets one pixel of smoothing: with radius 4, d = 3.5 gives 1, d = 4 gives 0.5
  // and d = 4.5 gives 0. A soft edge follows a smooth curve instead: with radius 4 and softness 4,
  // d = 4 gives 1, d = 6 gives 0.5 and d = 8 gives 0.
  if (softness == 0) return std::clamp(outer - d + 0.5f, 0.0f, 1.0f);
  float t = std::clamp((outer - d) / softness, 0.0f, 1.0f);
  return t * t * (3 - 2 * t);
}

}  // namespace

const Texture* TextureCache::Disc(int radius, int softness) {
  int half = std::max(0, radius) + std::max(0, softness);
  if (half <= 0) return nullptr;
  std::string key = "shape:disc:" + std::to_string(radius) + ":" + std::to_string(softness);
  auto it = textures_.find(key);
  if (it == textures_.end()) {
    Texture t;
    int size = 2 * half;
    if (SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_RGBA32)) {
      for (int y = 0; y < size; ++y) {
        auto* row = static_cast<Uint8*>(surface->pixels) + y * surface->pitch;
        for (int x = 0; x < size; ++x) {
          // Distances run from pixel centres, so the disc is symmetric: with half 4, columns 0 and
          // 7 lie at -3.5 and 3.5.
          float d = std::hypot(x + 0.5f - half, y + 0.5f - half);
          Uint8* px = row + 4 * x;
          px[0] = px[1] = px[2] = 255;
          px[3] = static_cast<Uint8>(std::lround(255 * DiscAlpha(d, radius, softness)));
        }
      }
      // On a shared page with the small pictures, so shapes and icons group together.
      if (std::optional<TextureAtlas::Place> place = atlas_.Fits(size, size) ? atlas_.Add(*surface) : std::nullopt)
        t = {place->page, size, size, place->x, place->y, place->pageSize, place->pageSize};
      else if (SDL_Texture* own = SDL_CreateTextureFromSurface(renderer_, surface))
        t = Whole(own);
      SDL_FreeSurface(surface);
    }
    if (!t.sdl) {
      Log::Warning(std::string("TextureCache: cannot make a shape: ") + SDL_GetError());
    }
    it = textures_.emplace(std::move(key), t).first;
  }
  return it->second.sdl ? &it->second : nullptr;
}

}  // namespace engine
