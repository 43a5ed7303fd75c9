/*
 * Photographs one object's subtree through a disabled camera and can hand the result out as a
 * texture. RenderObject poses the object, frames it, has the current renderer draw it off screen
 * and then repairs the colours of half-transparent pixels. TakeObjectSnapshot stores that picture
 * in the renderer's texture cache under a fresh key, and the returned SnapshotTexture releases the
 * entry when it is destroyed.
 */
#include "platform/render/SnapshotCamera.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "platform/core/SceneObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"

namespace engine {

namespace {

// The target starts as the background and every sprite blends over it, which leaves each
// colour multiplied by its coverage; a picture shown again over something else needs the
// colour itself, or its soft edges turn dark.
void UndoCoverage(PixelImage& image) {
  for (std::size_t i = 0; i + 3 < image.rgba.size(); i += 4) {
    unsigned a = image.rgba[i + 3];
    // Alpha 0 would divide by zero and 255 needs no change. In between, a stored 64 at alpha 128
    // becomes (64 * 255 + 64) / 128 = 128.
    if (a == 0 || a == 255) continue;
    for (std::size_t c = i; c < i + 3; ++c)
      image.rgba[c] = static_cast<std::uint8_t>(std::min(255u, (image.rgba[c] * 255u + a / 2) / a));
  }
}

// The clear colour with its coverage already applied, so UndoCoverage treats it like a sprite.
Color Covered(Color c) { return {c.r * c.a, c.g * c.a, c.b * c.a, c.a}; }

// The object's rotation and scale for the shot, put back when the shot is over.
class PoseForShot {
 public:
  PoseForShot(Transform& t, float rotation, Vector3 scale)
      : t_(t), rotation_(std::exchange(t.localRotation, rotation)), scale_(std::exchange(t.localScale, scale)) {}
  // Runs on every way out of RenderObject, including the early return for an empty box.
  ~PoseForShot() {
    t_.localRotation = rotation_;
    t_.localScale = scale_;
  }
  PoseForShot(const PoseForShot&) = delete;
  PoseForShot& operator=(const PoseForShot&) = delete;

 private:
  Transform& t_;
  float rotation_;
  Vector3 scale_;
};

// Numbers are not reused, so a new snapshot cannot replace the texture of one still held.
std::uint64_t NextSnapshotNumber() {
  static std::uint64_t made = 0;  // main thread only
  return ++made;
}

}  // namespace

// key_ is declared before sprite_, so it is already filled when the sprite is built from it; the
// parameter has been moved from by then.
SnapshotTexture::SnapshotTexture(std::string key, std::uint64_t cacheId, int width, int height)
    : key_(std::move(key)), cacheId_(cacheId), sprite_(key_, PixelRect{0, 0, width, height}) {}

SnapshotTexture::~SnapshotTexture() { Free(); }

// The source is left with an empty key, which makes its Free do nothing, so the texture is
// released once.
SnapshotTexture::SnapshotTexture(SnapshotTexture&& other) noexcept
    : key_(std::exchange(other.key_, {})), cacheId_(other.cacheId_), sprite_(std::exchange(other.sprite_, {})) {}

SnapshotTexture& SnapshotTexture::operator=(SnapshotTexture&& other) noexcept {
  if (this != &other) {
    Free();
    key_ = std::exchange(other.key_, {});
    cacheId_ = other.cacheId_;
    sprite_ = std::exchange(other.sprite_, {});
  }
  return *this;
}

void SnapshotTexture::Free() {
  if (key_.empty()) return;
  // The entry is released only from the cache that made it; if another renderer is current by now,
  // its cache is left alone.
  if (Renderer* r = Renderer::Current(); r && r->ok() && r->textures().id() == cacheId_) r->textures().Release(key_);
  key_.clear();
}

SnapshotCamera* SnapshotCamera::MakeSnapshotCamera(std::string_view name) {
  SceneObject* object = SceneObject::Create(std::string(name));
  // Disabled, the camera is skipped by Draw, yet RenderCamera can still use it because it is
  // passed in directly.
  object->AddComponent<Camera>()->SetEnabled(false);
  return object->AddComponent<SnapshotCamera>();
}

std::optional<PixelImage> SnapshotCamera::RenderObject(SceneObject& object, const Shot& shot) {
  Renderer* renderer = Renderer::Current();
  Camera* camera = sceneObject().GetComponent<Camera>();
  if (!renderer || !renderer->ok() || !camera || !object.activeInHierarchy() || shot.width <= 0 || shot.height <= 0)
    return std::nullopt;
  // Must come before the measuring below, so that the box and origin are those of the posed
  // object.
  PoseForShot pose(object.transform(), shot.rotation, shot.scale);
  Vector2 centre;
  float halfHeight = shot.viewHeight / 2;
  if (shot.viewHeight > 0) {
    Vector3 origin = object.transform().position();
    // The camera moves the opposite way to the wanted offset: an origin at x 5 that should appear
    // 1 right of the centre puts the camera at x 4.
    centre = {origin.x - shot.position.x, origin.y - shot.position.y};
  } else {
    std::optional<Rect> box = renderer->WorldBounds(object);
    if (!box || box->width <= 0 || box->height <= 0) return std::nullopt;
    centre = box->center();
    // Takes whichever of height and width needs more room. A 4×2 box in a 100×200 picture gives
    // max(2, 4 * 200 / 100) / 2 = 4, so the view is 8 units high and just 4 wide.
    halfHeight = std::max(box->height, box->width * shot.height / shot.width) / 2;
  }
  transform().SetPosition({centre.x, centre.y, 0});
  camera->orthographicSize = halfHeight;
  camera->backgroundColor = Covered(shot.background);
  camera->clearBackground = true;
  std::optional<PixelImage> picture = renderer->RenderCamera(*camera, shot.width, shot.height, &object);
  if (picture) UndoCoverage(*picture);
  return picture;
}

std::optional<SnapshotTexture> SnapshotCamera::TakeObjectSnapshot(SceneObject& object, const Shot& shot) {
  std::optional<PixelImage> picture = RenderObject(object, shot);
  Renderer* renderer = Renderer::Current();
  if (!picture || !renderer) return std::nullopt;
  std::string key = std::string(TextureCache::kMadePrefix) + "snapshot/" + std::to_string(NextSnapshotNumber());
  if (!renderer->textures().Put(key, *picture)) return std::nullopt;
  return SnapshotTexture(std::move(key), renderer->textures().id(), picture->width, picture->height);
}

}  // namespace engine
