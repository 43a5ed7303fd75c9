// GPU textures of PNG files, by path, owned by the Renderer. A texture loads on first use
// and stays loaded for the whole run; a file that fails to load is reported once and then
// draws nothing. Main thread only (it talks to the SDL renderer).
//
//   if (const engine::Texture* t = renderer.textures().Get(sprite.texture)) draw(t);
#pragma once

#include <filesystem>
#include <string>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

struct Texture {
  SDL_Texture* sdl = nullptr;
  int width = 0, height = 0;
};

class TextureCache {
 public:
  explicit TextureCache(SDL_Renderer* renderer) : renderer_(renderer) {}
  ~TextureCache();
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  /// The texture of that file (see ResolveTexturePath), or null when it cannot be loaded.
  const Texture* Get(const std::filesystem::path& file);
  int loadedCount() const { return static_cast<int>(textures_.size()); }

 private:
  SDL_Renderer* renderer_;
  // Failed loads are kept as null textures so they are reported and retried only once.
  std::unordered_map<std::string, Texture> textures_;
};

}  // namespace engine
