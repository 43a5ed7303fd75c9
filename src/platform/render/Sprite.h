// A sprite: a region of a PNG texture, its pivot and how many texture pixels make one world
// unit. A small value type held by SpriteRenderer and Image; the texture itself is loaded by
// the Renderer's TextureCache on first draw, so sprites exist without a renderer.
//
//   engine::Sprite whole("sprites/room/bg.png");                    // whole image
//   engine::Sprite cell("sprites/ui/icons.png", {0, 0, 64, 64});   // one cell
//   engine::Sprite fromLoader(*spriteAsset);                        // an AssetLoader record
#pragma once

#include <filesystem>

#include "platform/core/Vector.h"
#include "platform/render/Rect.h"
#include "platform/storage/SpriteAsset.h"

namespace engine {

struct Sprite {
  /// Absolute, or relative to the content folder (Resources::Folder()).
  std::filesystem::path texture;
  /// Region in texture pixels, origin top-left.
  PixelRect rect;
  /// 0..1 inside the region, (0, 0) bottom-left; the point that sits on the transform.
  Vector2 pivot{0.5f, 0.5f};
  float pixelsPerUnit = 100;
  /// Texture pixels in from each edge that a sliced Image keeps unstretched (rounded
  /// corners, frames); zero for pictures that are only ever stretched whole.
  Insets border;

  Sprite() = default;
  /// An empty `region` means the whole image; its size is then read from the PNG header
  /// (a missing file leaves the size 0 and draws nothing).
  Sprite(std::filesystem::path file, PixelRect region = {}, Vector2 pivot = {0.5f, 0.5f},
         float pixelsPerUnit = 100);
  explicit Sprite(const SpriteAsset& asset, Vector2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100);

  /// False for the default "no sprite" value.
  bool valid() const { return !texture.empty(); }
  /// Size of the region in pixels.
  Vector2 size() const { return {static_cast<float>(rect.width), static_cast<float>(rect.height)}; }
  friend bool operator==(const Sprite&, const Sprite&) = default;
};

/// The file a sprite path names: absolute paths as they are, others inside the content folder.
std::filesystem::path ResolveTexturePath(const std::filesystem::path& file);

}  // namespace engine
