// The object snapshot kit: photographs one object's subtree, alone, into a picture the game
// can show (a texture behind a Sprite), over a background that may be transparent. Used by
// the gallery's doll cards and the body thumbnail tool.
// Rule: the photographed object must be active; it is posed for the shot only and its
// transform is put back before the call returns.
//
//   auto* cam = engine::SnapshotCamera::MakeSnapshotCamera();
//   if (auto shot = cam->TakeObjectSnapshot(body, {.width = 90, .height = 290})) image->sprite = shot->sprite();
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/core/Vector.h"
#include "platform/render/PixelImage.h"
#include "platform/render/Sprite.h"

namespace engine {

class SceneObject;

/// A snapshot's texture: owned by this value and freed with it (a sprite still naming it then
/// draws nothing). Move-only.
class SnapshotTexture {
 public:
  SnapshotTexture(std::string key, std::uint64_t cacheId, int width, int height);
  ~SnapshotTexture();
  SnapshotTexture(SnapshotTexture&& other) noexcept;
  SnapshotTexture& operator=(SnapshotTexture&& other) noexcept;
  SnapshotTexture(const SnapshotTexture&) = delete;
  SnapshotTexture& operator=(const SnapshotTexture&) = delete;

  /// The whole picture, pivot in the middle, 100 pixels a world unit.
  const Sprite& sprite() const { return sprite_; }
  int width() const { return sprite_.rect.width; }
  int height() const { return sprite_.rect.height; }

 private:
  void Free();

  std::string key_;
  std::uint64_t cacheId_ = 0;  // the texture cache holding it (another renderer's is gone)
  Sprite sprite_;
};

/// A camera that never draws on screen; it draws the object it is handed, when handed one.
class SnapshotCamera : public Component {
 public:
  struct Shot {
    Color background = Color::Clear();
    /// Where the object's origin sits from the picture's centre, in world units (an
    /// orthographic camera sees every depth: z does not matter). Used with a fixed view only.
    Vector3 position{0, 0, 1};
    /// The object's local rotation (degrees) and scale during the shot.
    float rotation = 0;
    Vector3 scale{1, 1, 1};
    int width = 256, height = 256;
    /// World units seen from the picture's top to its bottom. 0: the object's drawn box fills
    /// the picture (centred, its proportions kept), whatever its size and place.
    float viewHeight = 0;
  };

  /// A new scene object `name` with a camera that is switched off (so it never draws a frame
  /// of its own) and this component.
  static SnapshotCamera* MakeSnapshotCamera(std::string_view name = "Snapshot Camera");

  /// The object's picture as pixels (colours not darkened by transparency); nothing without a
  /// renderer, for an inactive object, or when the object draws nothing.
  std::optional<PixelImage> RenderObject(SceneObject& object, const Shot& shot);
  /// The same picture as a texture for sprites.
  std::optional<SnapshotTexture> TakeObjectSnapshot(SceneObject& object, const Shot& shot);
};

}  // namespace engine
