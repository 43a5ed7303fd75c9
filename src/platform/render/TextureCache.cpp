#include "platform/render/TextureCache.h"

#include <SDL.h>
#include <SDL_image.h>

#include "platform/core/Log.h"
#include "platform/render/PixelImage.h"
#include "platform/render/Sprite.h"

namespace engine {

namespace {
// The header first: a picture claiming a huge size would take gigabytes and seconds to decode.
SDL_Texture* LoadChecked(SDL_Renderer* renderer, const std::string& file) {
  if (std::string problem = PictureProblem(file); !problem.empty()) {
    Log::Warning("TextureCache: refused " + file + ": " + problem);
    return nullptr;
  }
  SDL_Texture* texture = IMG_LoadTexture(renderer, file.c_str());
  if (!texture) Log::Warning("TextureCache: cannot load " + file + ": " + IMG_GetError());
  return texture;
}
}  // namespace

TextureCache::TextureCache(SDL_Renderer* renderer) : renderer_(renderer) {
  static std::uint64_t made = 0;
  id_ = ++made;
}

TextureCache::~TextureCache() {
  for (auto& [path, t] : textures_)
    if (t.sdl) SDL_DestroyTexture(t.sdl);
}

const Texture* TextureCache::Get(const std::filesystem::path& file) {
  std::string key = file.string();
  auto it = textures_.find(key);
  if (it == textures_.end()) {
    Texture t;
    t.sdl = LoadChecked(renderer_, ResolveTexturePath(file).string());
    if (t.sdl) {
      SDL_QueryTexture(t.sdl, nullptr, nullptr, &t.width, &t.height);
      SDL_SetTextureBlendMode(t.sdl, SDL_BLENDMODE_BLEND);
    }
    it = textures_.emplace(std::move(key), t).first;
  }
  return it->second.sdl ? &it->second : nullptr;
}

}  // namespace engine
