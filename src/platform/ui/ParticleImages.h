// Draws a particle system's particles as interface images, so an effect can fly over screens
// and popups (world sprites are drawn under every canvas). The system on the same object is
// simulated as usual and given no sprite of its own; each LateUpdate this view places one
// image child "Particle" per live particle, relative to the object's rect centre.
// Used by the show's vote (hearts). Rule: one particle unit is `pixelsPerUnit` reference pixels.
//
//   auto* hearts = rect->sceneObject().AddComponent<engine::ParticleSystem>();   // no sprite
//   auto* view = rect->sceneObject().AddComponent<engine::ParticleImages>();
//   view->system = hearts; view->sprite = engine::Sprite("sprites/fx/heart.png");
#pragma once

#include <vector>

#include "platform/anim/ParticleSystem.h"
#include "platform/core/Component.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"

namespace engine {

class ParticleImages : public Component {
 public:
  Ref<ParticleSystem> system;
  Sprite sprite;
  float pixelsPerUnit = 100;

  void LateUpdate() override;
  void OnDisable() override;

 private:
  std::vector<Ref<Image>> pool_;
};

}  // namespace engine
