/*
 * Fills in a sprite's region, from the PNG header when the caller gives none, and decides where a
 * relative texture path points.
 */
#include "platform/render/Sprite.h"

#include "platform/storage/Resources.h"
#include "platform/storage/SpriteLoader.h"

namespace engine {

Sprite::Sprite(std::filesystem::path file, PixelRect region, Vector2 pivot_, float pixelsPerUnit_)
    : texture(std::move(file)), rect(region), pivot(pivot_), pixelsPerUnit(pixelsPerUnit_) {
  // One side of zero or less is enough for the region to count as not given.
  if (rect.width > 0 && rect.height > 0) return;
  // Reads `texture`, since `file` has been moved from by now.
  if (auto size = SpriteLoader::ReadPngSize(ResolveTexturePath(texture))) rect = {0, 0, size->width, size->height};
}

Sprite::Sprite(const SpriteAsset& asset, Vector2 pivot_, float pixelsPerUnit_)
    : texture(asset.file()), rect(asset.region()), pivot(pivot_), pixelsPerUnit(pixelsPerUnit_) {}

std::filesystem::path ResolveTexturePath(const std::filesystem::path& file) {
  if (file.is_absolute()) return file;
  return Resources::Folder() / file;
}

}  // namespace engine
