// GPU textures of PNG files, by path, owned by the Renderer. A texture loads on first use
// and stays loaded for the whole run; a file that fails to load is reported once and then
// draws nothing. Pictures the game makes while it runs (object snapshots) are put in under
// keys starting with kMadePrefix and released by their owner. Main thread only (it talks to
// the SDL renderer).
//
//   if (const engine::Texture* t = renderer.textures().Get(sprite.texture)) draw(t);
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

struct Texture {
  SDL_Texture* sdl = nullptr;
  int width = 0, height = 0;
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
  /// Different for every cache made in the run, so a texture pointer kept from an earlier
  /// renderer is never mistaken for one of this cache.
  std::uint64_t id() const { return id_; }

 private:
  SDL_Renderer* renderer_;
  std::uint64_t id_;
  // Failed loads are kept as null textures so they are reported and retried only once.
  std::unordered_map<std::string, Texture> textures_;
};

}  // namespace engine
