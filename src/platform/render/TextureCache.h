// GPU textures of PNG files, by path, owned by the Renderer. A texture loads on first use
// and stays loaded for the whole run; a file that fails to load is reported once and then
// draws nothing. Small pictures are placed on the shared pages of a TextureAtlas, larger
// ones (and any a page cannot take) get a texture of their own, so any PNG works whether
// or not it is small. Pictures the game makes while it runs (object snapshots) are put in
// under keys starting with kMadePrefix, on textures of their own, and released by their
// owner. Main thread only (it talks to the SDL renderer).
//
//   if (const engine::Texture* t = renderer.textures().Get(sprite.texture))
//     draw(t->sdl, t->Uv(sprite.rect));
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/render/Rect.h"
#include "platform/render/TextureAtlas.h"
#include "platform/storage/SpriteAsset.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

struct Texture {
  /// Shared by every picture on the same atlas page: draws compare this to group.
  SDL_Texture* sdl = nullptr;
  /// The picture's own size in pixels.
  int width = 0, height = 0;
  /// Where the picture sits on `sdl` (the whole of it, for a texture of its own).
  int x = 0, y = 0, sdlWidth = 0, sdlHeight = 0;
  /// Every pixel of the picture is fully opaque: drawn untinted, nothing under it shows.
  bool opaque = false;

  /// Texture coordinates (0..1 across `sdl`) of a region given in the picture's pixels.
  Rect Uv(float px, float py, float w, float h) const {
    return {(x + px) / sdlWidth, (y + py) / sdlHeight, w / sdlWidth, h / sdlHeight};
  }
  Rect Uv(const PixelRect& r) const {
    return Uv(static_cast<float>(r.x), static_cast<float>(r.y), static_cast<float>(r.width),
              static_cast<float>(r.height));
  }
};

struct PixelImage;

class TextureCache {
 public:
  /// Keys of made pictures start with this; a sprite naming a released one draws nothing.
  static constexpr std::string_view kMadePrefix = "made:";

  explicit TextureCache(SDL_Renderer* renderer);
  ~TextureCache();
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  /// The texture of that file (see ResolveTexturePath), or null when it cannot be loaded.
  const Texture* Get(const std::filesystem::path& file);
  /// A white disc of `radius` pixels whose edge fades out over `softness` more pixels, on a
  /// transparent square of twice their sum: the corners of rounded shapes and soft shadows.
  /// Made once per size; null when both are 0.
  const Texture* Disc(int radius, int softness);
  /// Uploads `image` under `key` (kMadePrefix first), replacing an earlier picture of that key.
  /// Null, with a warning, when the key is not a made key or the upload fails.
  const Texture* Put(const std::string& key, const PixelImage& image);
  /// Frees a made picture; nothing for another key or one not in the cache.
  void Release(const std::string& key);
  int loadedCount() const { return static_cast<int>(textures_.size()); }
  int atlasPageCount() const { return atlas_.pageCount(); }
  /// Different for every cache made in the run, so a texture pointer kept from an earlier
  /// renderer is never mistaken for one of this cache.
  std::uint64_t id() const { return id_; }

 private:
  Texture Load(const std::string& file);

  SDL_Renderer* renderer_;
  std::uint64_t id_;
  TextureAtlas atlas_;
  // Failed loads are kept as null textures so they are reported and retried only once.
  std::unordered_map<std::string, Texture> textures_;
};

}  // namespace engine
