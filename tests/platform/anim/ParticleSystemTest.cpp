// Particle emission, motion and lifetime; stop-and-clear over children; the disable action.
#include <gtest/gtest.h>

#include <vector>

#include "platform/anim/CalmMotion.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/core/Random.h"
#include "platform/core/SceneObject.h"
#include "support/TestEngine.h"

namespace {

using engine::ParticleSystem;

// Frames advance by 0.1 s, so the tests turn a time into a frame count by multiplying by ten.
// Members are built in declaration order: the engine must come first, because the object and its
// particle system are created in the lines after it.
struct Particles : ::testing::Test {
  testing_support::TestEngine test{0.1};
  engine::SceneObject* object = engine::SceneObject::Create("Effect");
  ParticleSystem* system = object->AddComponent<ParticleSystem>();

  // Equal lower and upper lifetimes leave nothing to chance, so the tests can name the exact frame
  // on which the burst dies.
  void Burst(int count, float life) {
    system->bursts = {{0, count}};
    system->lifetime = {life, life};
  }
};

TEST_F(Particles, BurstLivesItsLifetimeThenTheSystemEnds) {
  Burst(12, 1.0f);
  system->duration = 0.5f;
  system->Play();
  EXPECT_EQ(system->particleCount(), 12) << "a burst at time 0 comes out on Play";
  // At 0.9 s the 0.5 s of emission are over but the 1 s particles still live, which shows that the
  // two ends are independent.
  test.Frames(9);
  EXPECT_EQ(system->particleCount(), 12);
  EXPECT_FALSE(system->isEmitting()) << "emission ended after its 0.5 s";
  test.Frames(1);
  EXPECT_EQ(system->particleCount(), 0) << "particles of 1 s are gone after exactly 10 frames";
  EXPECT_FALSE(system->IsAlive());
}

TEST_F(Particles, MotionGravityFadeAndScale) {
  Burst(1, 2.0f);
  system->speed = {1, 1};
  system->direction = 0;  // to the right
  system->spread = 0;
  system->gravity = {0, -10};
  system->startSize = {1, 1};
  system->endScale = 3;
  object->transform().localPosition = {5, 5, 0};
  system->Play();
  test.Frames(10);
  const auto& p = system->particles().at(0);
  EXPECT_NEAR(p.position.x, 6.0f, 1e-4);
  // Semi-implicit steps of 0.1 s: y falls by 10 * 0.1² * (1 + 2 + ... + 10).
  EXPECT_NEAR(p.position.y, 5.0f - 5.5f, 1e-3);
  // After 1 s of a 2 s life the particle is halfway: alpha has gone from 1 to 0.5, and size from 1
  // towards 3 has reached 2.
  EXPECT_NEAR(p.color.a, 0.5f, 1e-4);
  EXPECT_NEAR(p.size, 2.0f, 1e-4);
  object->transform().localPosition = {0, 0, 0};
  test.Frames(1);
  EXPECT_NEAR(system->particles().at(0).position.x, 6.1f, 1e-4) << "particles stay in world space";
}

// A tap's sparkles, calm: born where the tap was, they stay there at their size, unturned,
// and only fade; the same seed draws the same particles either way.
TEST_F(Particles, UnderCalmMotionParticlesStayWhereTheyAppearAndOnlyFade) {
  Burst(3, 2.0f);
  system->speed = {2, 4};
  system->gravity = {0, -10};
  system->angularVelocity = {-200, 200};
  system->endScale = 3;
  system->shapeRadius = 1;
  // The switch must be set before Play, because the burst at time 0 is born inside that call.
  engine::SetCalmMotion(true);
  engine::Random::InitState(7);
  system->Play();
  engine::SetCalmMotion(false);  // what a particle does was settled at its birth
  // A copy, so that the later frames cannot change the positions it is compared with.
  const std::vector<engine::Particle> born = system->particles();
  test.Frames(10);
  ASSERT_EQ(system->particleCount(), 3);
  for (std::size_t i = 0; i < born.size(); ++i) {
    const engine::Particle& p = system->particles()[i];
    EXPECT_EQ(p.position, born[i].position);
    EXPECT_FLOAT_EQ(p.rotation, 0);
    EXPECT_FLOAT_EQ(p.size, born[i].startSize);
    EXPECT_NEAR(p.color.a, 0.5f, 1e-4);
  }
  // Replays the seed with calm motion off. Equal birth positions for the second and third particle
  // mean that the calm path takes as many random numbers per particle as the normal one.
  system->Clear();
  engine::Random::InitState(7);
  system->Play();
  for (std::size_t i = 0; i < born.size(); ++i) EXPECT_EQ(system->particles()[i].position, born[i].position);
}

TEST_F(Particles, RateEmitsContinuouslyAndLoops) {
  system->rateOverTime = 10;
  system->duration = 1;
  system->loop = true;
  system->lifetime = {100, 100};
  system->Play();
  // Ten per second is one particle per 0.1 s frame, and a life of 100 s keeps them all. 25 frames
  // run past two 1 s durations, so the count of 25 needs the loop.
  test.Frames(25);
  EXPECT_EQ(system->particleCount(), 25);
  EXPECT_TRUE(system->isEmitting());
  system->maxParticles = 30;
  test.Frames(20);
  EXPECT_EQ(system->particleCount(), 30) << "capped at maxParticles";
}

TEST_F(Particles, StopAndClearCoversChildrenAndPlayAgainKeepsTheObjectActive) {
  auto* child = engine::SceneObject::Create("Sparkle", object)->AddComponent<ParticleSystem>();
  Burst(5, 1.0f);
  child->bursts = {{0, 3}};
  system->stopAction = ParticleSystem::StopAction::Disable;
  system->Play();
  EXPECT_EQ(child->particleCount(), 3) << "Play covers children";
  test.Frames(3);

  system->Stop(true, ParticleSystem::StopBehavior::StopEmittingAndClear);
  EXPECT_EQ(system->particleCount(), 0);
  EXPECT_EQ(child->particleCount(), 0);
  // No frame runs between Stop and Play, so the Disable action has no chance to switch the object
  // off.
  system->Play();  // the tap effect restarts at once: no disable in between
  test.Frames(1);
  EXPECT_TRUE(object->activeSelf());
  EXPECT_EQ(system->particleCount(), 5);

  // With the frame above, 1.3 s have passed since the restart, beyond the 1 s life of the second
  // burst.
  test.Frames(12);
  EXPECT_FALSE(object->activeSelf()) << "disabled once the play has ended";
}

TEST_F(Particles, SeededEmissionRepeats) {
  system->bursts = {{0, 4}};
  system->speed = {1, 5};
  auto run = [&] {
    // Seeding has to precede Play, which draws the burst's random speeds, and Clear keeps the
    // first run's particles out of the second result.
    engine::Random::InitState(77);
    system->Clear();
    system->Play();
    std::vector<float> out;
    for (auto& p : system->particles()) out.push_back(p.velocity.x);
    return out;
  };
  EXPECT_EQ(run(), run());
}

}  // namespace
