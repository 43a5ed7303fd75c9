#include "platform/render/TextureCache.h"

#include <SDL.h>
#include <SDL_image.h>

#include "platform/core/Log.h"
#include "platform/render/Sprite.h"

namespace engine {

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
    std::string resolved = ResolveTexturePath(file).string();
    t.sdl = IMG_LoadTexture(renderer_, resolved.c_str());
    if (t.sdl) {
      SDL_QueryTexture(t.sdl, nullptr, nullptr, &t.width, &t.height);
      SDL_SetTextureBlendMode(t.sdl, SDL_BLENDMODE_BLEND);
    } else {
      Log::Warning("TextureCache: cannot load " + resolved + ": " + IMG_GetError());
    }
    it = textures_.emplace(std::move(key), t).first;
  }
  return it->second.sdl ? &it->second : nullptr;
}

}  // namespace engine
