/*
 * Mirrors live particles onto a pool of child images. Each LateUpdate grows the pool to the
 * particle count, fills the first images from the particles and deactivates the rest, so images
 * are reused and the pool never shrinks.
 */
#include "platform/ui/ParticleImages.h"

#include "platform/core/SceneObject.h"
#include "platform/ui/RectTransform.h"

namespace engine {

void ParticleImages::LateUpdate() {
  ParticleSystem* source = system.get();
  // A missing system counts as zero particles, which hides the whole pool.
  const std::size_t live = source ? source->particles().size() : 0;
  while (pool_.size() < live) {
    auto* rect = CreateUIObject("Particle", &sceneObject());
    auto* image = rect->sceneObject().AddComponent<Image>();
    image->raycastTarget = false;
    pool_.emplace_back(image);
  }
  const Vector2 origin = source ? source->transform().position().xy() : Vector2{};
  const float aspect = sprite.rect.height > 0 ? static_cast<float>(sprite.rect.width) / sprite.rect.height : 1;
  for (std::size_t i = 0; i < pool_.size(); ++i) {
    Image* image = pool_[i].get();
    if (!image) continue;
    const bool used = i < live;
    if (image->sceneObject().activeSelf() != used) image->sceneObject().SetActive(used);
    if (!used) continue;
    const Particle& p = source->particles()[i];
    auto* rect = image->sceneObject().GetComponent<RectTransform>();
    rect->anchoredPosition = (p.position - origin) * pixelsPerUnit;
    // Particle size sets the height: size 0.5 at 100 pixels per unit with a 200 by 100 sprite
    // gives 100 by 50.
    rect->sizeDelta = {p.size * pixelsPerUnit * aspect, p.size * pixelsPerUnit};
    image->sprite = sprite;
    image->color = p.color;
  }
}

void ParticleImages::OnDisable() {
  for (const Ref<Image>& image : pool_)
    if (Image* shown = image.get()) shown->sceneObject().SetActive(false);
}

}  // namespace engine
