#include "platform/render/PixelImage.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

#include "platform/core/Log.h"

namespace engine {

Color PixelImage::At(int x, int y) const {
  if (x < 0 || y < 0 || x >= width || y >= height) return Color::Clear();
  const std::uint8_t* p = &rgba[(static_cast<size_t>(y) * width + x) * 4];
  return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

bool SavePng(const PixelImage& image, const std::filesystem::path& file) {
  if (image.empty()) {
    Log::Warning("SavePng: empty image, nothing written to " + file.string());
    return false;
  }
  // ABGR8888 is R,G,B,A in memory order on little- and big-endian machines alike.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(image.rgba.data()),
                                                            image.width, image.height, 32, image.width * 4,
                                                            SDL_PIXELFORMAT_RGBA32);
  if (!surface) {
    Log::Warning(std::string("SavePng: ") + SDL_GetError());
    return false;
  }
  bool ok = IMG_SavePNG(surface, file.string().c_str()) == 0;
  if (!ok) Log::Warning("SavePng: cannot write " + file.string() + ": " + IMG_GetError());
  SDL_FreeSurface(surface);
  return ok;
}

std::optional<PixelImage> LoadPng(const std::filesystem::path& file) {
  SDL_Surface* loaded = IMG_Load(file.string().c_str());
  if (!loaded) {
    Log::Warning("LoadPng: cannot read " + file.string() + ": " + IMG_GetError());
    return std::nullopt;
  }
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (!rgba) {
    Log::Warning(std::string("LoadPng: ") + SDL_GetError());
    return std::nullopt;
  }
  PixelImage image{rgba->w, rgba->h, std::vector<std::uint8_t>(static_cast<size_t>(rgba->w) * rgba->h * 4)};
  SDL_LockSurface(rgba);
  for (int y = 0; y < rgba->h; ++y)
    std::memcpy(&image.rgba[static_cast<size_t>(y) * rgba->w * 4],
                static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch,
                static_cast<size_t>(rgba->w) * 4);
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  return image;
}

}  // namespace engine
