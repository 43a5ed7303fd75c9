// A sprite: a PNG file in the content folder and the region of it to draw (the whole image,
// or one cell of a sprite sheet). Made by the asset loader; the renderer turns the file into
// a texture. The loader only reads the PNG header, so no renderer is needed to load sprites.
#pragma once

#include <filesystem>

#include "platform/storage/Asset.h"

namespace engine {

struct PixelRect {
  int x = 0, y = 0, width = 0, height = 0;
  friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

class SpriteAsset : public Asset {
 public:
  SpriteAsset(std::filesystem::path file, int textureWidth, int textureHeight, PixelRect region)
      : file_(std::move(file)), textureWidth_(textureWidth), textureHeight_(textureHeight), region_(region) {}

  const std::filesystem::path& file() const { return file_; }
  /// Size of the whole PNG in pixels.
  int textureWidth() const { return textureWidth_; }
  int textureHeight() const { return textureHeight_; }
  /// The part of the PNG that is this sprite, origin at the top-left corner.
  const PixelRect& region() const { return region_; }

 private:
  std::filesystem::path file_;
  int textureWidth_;
  int textureHeight_;
  PixelRect region_;
};

}  // namespace engine
