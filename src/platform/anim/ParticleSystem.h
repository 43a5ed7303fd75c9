// Sprite particles: bursts and continuous emission from the object's position, each particle
// with a velocity, gravity, a lifetime, a fade and a scale over its life. Used by tap
// effects, the tutorial's pointing pulse and the vote's hearts. The simulation is plain
// logic (testable without a renderer); each LateUpdate shows the live particles through a
// pool of child objects named "Particle" with a SpriteRenderer, so they draw (and sort) like
// any world sprite. Under calm motion (CalmMotion.h) a particle is born still: it neither
// flies, falls, spins nor grows, and only fades where it appeared. Rule: particles live in
// world space: moving the object later does not drag them along.
#pragma once

#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Vector.h"
#include "platform/render/Sprite.h"

namespace engine {

class SpriteRenderer;

struct Particle {
  Vector2 position;  // world units
  Vector2 velocity;  // world units per second
  float age = 0;     // seconds
  float lifetime = 1;
  float startSize = 1;
  float rotation = 0;  // degrees
  float angularVelocity = 0;
  Color color;  // current colour, fade applied
  float size = 1;  // current size, world units
  bool still = false;  // born under calm motion: stays where and as large as it appeared

  float Progress() const { return lifetime > 0 ? age / lifetime : 1; }
};

/// `count` particles at once, `time` seconds after Play.
struct ParticleBurst {
  float time = 0;
  int count = 10;
};

/// A value picked uniformly in [min, max] for each particle.
struct FloatRange {
  float min = 0, max = 0;
};

class ParticleSystem : public Component {
 public:
  enum class StopBehavior { StopEmitting, StopEmittingAndClear };
  enum class StopAction { None, Disable };

  // Emission.
  float duration = 1;  // seconds of emission per play
  bool loop = false;
  bool playOnAwake = false;
  float rateOverTime = 0;  // particles per second while emitting
  std::vector<ParticleBurst> bursts;
  int maxParticles = 200;
  float shapeRadius = 0;  // particles start anywhere within this circle around the object

  // Each particle.
  FloatRange lifetime{1, 1};
  FloatRange speed{1, 2};
  /// Direction of emission in degrees (90 = up) and the spread around it (360 = all round).
  float direction = 90;
  float spread = 360;
  FloatRange startSize{0.2f, 0.2f};
  FloatRange angularVelocity{0, 0};
  /// Multiplies the size over the life: 1 at birth, `endScale` at death.
  float endScale = 1;
  Color startColor = Color::White();
  /// Alpha falls linearly to 0 over the life.
  bool fadeOut = true;
  Vector2 gravity{0, 0};  // world units per second squared
  Sprite sprite;  // each particle is this sprite scaled to its size (world units of height)
  int sortingOrder = 0;

  /// When the system has ended (not emitting and no particle left) after playing.
  StopAction stopAction = StopAction::None;

  /// Starts emitting from the beginning (bursts again), on child systems too. Particles
  /// alive now live on.
  void Play(bool withChildren = true);
  void Stop(bool withChildren = true, StopBehavior behavior = StopBehavior::StopEmitting);
  /// Removes every particle (children too).
  void Clear(bool withChildren = true);
  /// Emits `count` particles now, whether playing or not.
  void Emit(int count);

  /// Emitting (from Play until its duration ends, or Stop).
  bool isEmitting() const { return emitting_; }
  /// Emitting or still holding particles.
  bool IsAlive() const { return emitting_ || !particles_.empty(); }
  const std::vector<Particle>& particles() const { return particles_; }
  int particleCount() const { return static_cast<int>(particles_.size()); }

  /// Advances the simulation by `dt` seconds (Update does it with the frame's game time).
  void Simulate(float dt);

  void OnEnable() override;
  void Update() override;
  void LateUpdate() override;

 private:
  std::vector<ParticleSystem*> Systems(bool withChildren);
  void EmitDue(float from, float to);
  void Spawn();
  void EndIfFinished();
  void ShowParticles();

  std::vector<Particle> particles_;
  bool emitting_ = false;
  bool played_ = false;  // a play happened since the last end; the stop action waits for it
  float emitTime_ = 0;   // seconds since Play, in the current loop
  float rateCarry_ = 0;  // fraction of a particle owed by the rate
  long playFrame_ = -1;
  std::vector<Ref<SpriteRenderer>> pool_;
};

}  // namespace engine
