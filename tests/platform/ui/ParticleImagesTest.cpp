// Particles shown as interface images: one image per live particle, placed from the system's
// origin in reference pixels and sized by the particle, hidden as the particles die.
#include <gtest/gtest.h>

#include "platform/anim/ParticleSystem.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/ParticleImages.h"
#include "platform/ui/RectTransform.h"
#include "support/TestEngine.h"

namespace {

// Runs a particle system and its image view on one object, with a clock stepping 0.1 s a frame,
// and inspects the child images the view makes. The helper counts children by their own active
// flag, so an image that is switched off counts as gone even if its object remains. The test looks
// once in the middle of the particles' life and once after its end.
int ShownImages(engine::SceneObject& object) {
  int shown = 0;
  for (engine::SceneObject* child : object.Children()) shown += child->activeSelf() ? 1 : 0;
  return shown;
}

TEST(ParticleImages, EachLiveParticleIsAnImageAtItsPlaceUntilItDies) {
  testing_support::TestEngine test{0.1};
  auto* rect = engine::CreateUIObject("Hearts", &engine::CreateUIObject("Canvas", nullptr)->sceneObject());
  auto* system = rect->sceneObject().AddComponent<engine::ParticleSystem>();
  auto* view = rect->sceneObject().AddComponent<engine::ParticleImages>();
  view->system = system;
  view->sprite = engine::Sprite("heart.png", {0, 0, 64, 32});
  // One burst of three at time 0. The count is still three after 0.5 s, well past the 0.2 s
  // duration, so the burst does not repeat.
  system->bursts = {{0, 3}};
  system->duration = 0.2f;
  system->lifetime = {1, 1};
  system->speed = {2, 2};
  system->direction = 90;
  // No spread and equal ends in the speed, size and lifetime ranges leave nothing to chance, so
  // exact positions can be expected.
  system->spread = 0;
  system->startSize = {0.5f, 0.5f};
  system->fadeOut = false;
  system->Play();
  test.Frames(5);  // 0.5 s: 1 unit up
  ASSERT_EQ(ShownImages(rect->sceneObject()), 3);
  auto* first = rect->sceneObject().Child(0)->GetComponent<engine::RectTransform>();
  EXPECT_NEAR(first->anchoredPosition.y, 100, 1e-3) << "one unit is 100 reference pixels";
  EXPECT_NEAR(first->anchoredPosition.x, 0, 1e-3);
  EXPECT_FLOAT_EQ(first->sizeDelta.y, 50);
  EXPECT_FLOAT_EQ(first->sizeDelta.x, 100) << "as wide as the sprite for its height";
  EXPECT_FALSE(rect->sceneObject().Child(0)->GetComponent<engine::Image>()->raycastTarget);
  // Eleven frames make 1.1 s, past the 1 s lifetime.
  test.Frames(6);
  EXPECT_EQ(ShownImages(rect->sceneObject()), 0);
}

}  // namespace
