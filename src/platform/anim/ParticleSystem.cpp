/*
 * Simulates sprite particles in world space and mirrors them onto pooled child objects. Update
 * advances the particles through Simulate, which moves and ages them, removes the expired ones and
 * then emits new ones; LateUpdate copies the result to the sprites. Play rewinds emitTime_ and
 * rateCarry_, from which EmitDue works out what each step owes. EndIfFinished applies the stop
 * action once emission is over and the list is empty.
 */
#include "platform/anim/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/anim/CalmMotion.h"
#include "platform/core/Engine.h"
#include "platform/core/Random.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/render/SpriteRenderer.h"

namespace engine {

namespace {
// Sums of frame steps fall a hair short of round lifetimes; without this a particle of 1 s
// would live one frame longer at 60 fps.
constexpr float kLifeSlack = 1e-4f;
constexpr float kDegToRad = 3.14159265358979f / 180.0f;

// An empty or reversed range gives min and draws no random number.
float Pick(FloatRange r) { return r.min >= r.max ? r.min : Random::Range(r.min, r.max); }
}  // namespace

std::vector<ParticleSystem*> ParticleSystem::Systems(bool withChildren) {
  if (!withChildren) return {this};
  return sceneObject().GetComponentsInChildren<ParticleSystem>(true);
}

void ParticleSystem::Play(bool withChildren) {
  long frame = Engine::HasCurrent() ? Engine::Current().frameCount() : -1;
  for (ParticleSystem* s : Systems(withChildren)) {
    s->emitting_ = true;
    s->played_ = true;
    s->emitTime_ = 0;
    s->rateCarry_ = 0;
    s->playFrame_ = frame;
    // Bursts at time 0 are fired here because EmitDue leaves out the start of its window and would
    // miss them.
    for (const ParticleBurst& b : s->bursts)
      if (b.time <= 0) s->Emit(b.count);
  }
}

void ParticleSystem::Stop(bool withChildren, StopBehavior behavior) {
  for (ParticleSystem* s : Systems(withChildren)) {
    s->emitting_ = false;
    if (behavior == StopBehavior::StopEmittingAndClear) s->particles_.clear();
  }
}

void ParticleSystem::Clear(bool withChildren) {
  for (ParticleSystem* s : Systems(withChildren)) s->particles_.clear();
}

void ParticleSystem::Emit(int count) {
  // The cap is checked before each spawn: with 198 alive and a cap of 200, Emit(10) adds two and
  // the other eight are dropped, not owed.
  for (int i = 0; i < count && particleCount() < maxParticles; ++i) Spawn();
}

void ParticleSystem::Spawn() {
  Particle p;
  Vector2 origin = transform().position().xy();
  if (shapeRadius > 0) {
    float angle = Random::Range(0.0f, 360.0f) * kDegToRad;
    // The square root spreads the points evenly over the area; without it they would crowd the
    // centre. A draw of 0.25 gives half the radius, the circle holding a quarter of the area.
    float r = shapeRadius * std::sqrt(Random::Value());
    origin = origin + Vector2{std::cos(angle) * r, std::sin(angle) * r};
  }
  float heading = (direction + Random::Range(-spread / 2, spread / 2)) * kDegToRad;
  float v = Pick(speed);
  p.position = origin;
  p.velocity = {std::cos(heading) * v, std::sin(heading) * v};
  p.lifetime = std::max(Pick(lifetime), 0.0f);
  p.startSize = Pick(startSize);
  p.size = p.startSize;
  p.angularVelocity = Pick(angularVelocity);
  p.color = startColor;
  // Overridden after the picks above, so calm motion uses up as many random numbers as a normal
  // birth.
  if (CalmMotion()) {
    p.still = true;
    p.velocity = {0, 0};
    p.angularVelocity = 0;
  }
  particles_.push_back(p);
}

void ParticleSystem::Simulate(float dt) {
  for (Particle& p : particles_) {
    p.age += dt;
    if (!p.still) p.velocity = p.velocity + gravity * dt;
    p.position = p.position + p.velocity * dt;
    p.rotation += p.angularVelocity * dt;
  }
  // Expired particles go before emission, which frees room under maxParticles; those emitted below
  // keep age 0 until the next step.
  std::erase_if(particles_, [](const Particle& p) { return p.age + kLifeSlack >= p.lifetime; });
  for (Particle& p : particles_) {
    float life = std::clamp(p.Progress(), 0.0f, 1.0f);
    p.size = p.still ? p.startSize : p.startSize * (1 + (endScale - 1) * life);
    p.color = startColor;
    if (fadeOut) p.color.a = startColor.a * (1 - life);
  }
  if (emitting_) {
    float from = emitTime_;
    float to = emitTime_ + dt;
    EmitDue(from, std::min(to, duration));
    // A looping step that crosses the end is split in two. With duration 1, a step from 0.95 to
    // 1.05 emits for 0.95 to 1, fires the bursts at time 0 again, then emits for 0 to 0.05.
    if (to + kLifeSlack >= duration) {
      if (loop) {
        emitTime_ = to - duration;
        for (const ParticleBurst& b : bursts)
          if (b.time <= 0) Emit(b.count);
        EmitDue(0, emitTime_);
      } else {
        emitting_ = false;
      }
    } else {
      emitTime_ = to;
    }
  }
}

// The window excludes `from` and includes `to`, so a burst on the border of two steps fires once.
// The rate keeps its fraction: 30 per second over 0.05 s owes 1.5, emits 1 and carries 0.5, so the
// next step emits 2.
void ParticleSystem::EmitDue(float from, float to) {
  for (const ParticleBurst& b : bursts)
    if (b.time > from && b.time <= to) Emit(b.count);
  rateCarry_ += rateOverTime * (to - from);
  int whole = static_cast<int>(rateCarry_ + kLifeSlack);  // 10/s over ten 0.1 s steps is 10
  rateCarry_ -= static_cast<float>(whole);
  Emit(whole);
}

void ParticleSystem::OnEnable() {
  if (playOnAwake) Play(false);
}

void ParticleSystem::Update() {
  // The frame that called Play is skipped, so its bursts are first shown where they were born, at
  // age 0.
  if (playFrame_ != Time::frameCount()) Simulate(static_cast<float>(Time::deltaTime()));
  EndIfFinished();
}

void ParticleSystem::LateUpdate() { ShowParticles(); }

void ParticleSystem::ShowParticles() {
  float spriteHeight = sprite.valid() && sprite.pixelsPerUnit > 0 ? sprite.rect.height / sprite.pixelsPerUnit : 0;
  if (spriteHeight <= 0) return;
  // The pool grows to the largest count shown and keeps its objects; the spare ones are
  // deactivated below.
  while (pool_.size() < particles_.size()) {
    SceneObject* o = SceneObject::Create("Particle", &sceneObject());
    pool_.emplace_back(o->AddComponent<SpriteRenderer>());
  }
  Transform& self = transform();
  Vector2 parentScale = self.lossyScale();
  float parentRotation = self.rotation();
  for (size_t i = 0; i < pool_.size(); ++i) {
    SpriteRenderer* sr = pool_[i].get();
    if (!sr) continue;
    bool used = i < particles_.size();
    if (sr->sceneObject().activeSelf() != used) sr->sceneObject().SetActive(used);
    if (!used) continue;
    const Particle& p = particles_[i];
    Transform& t = sr->transform();
    // The sprites are children of this object, so its position, rotation and scale are taken out
    // again to keep particles fixed in the world. Size 0.5 with a sprite 2 units high gives scale
    // 0.25, or 0.125 under a parent scaled by 2.
    Vector2 local = self.InverseTransformPoint(p.position);
    t.localPosition = {local.x, local.y, 0};
    t.localRotation = p.rotation - parentRotation;
    float scale = p.size / spriteHeight;
    t.localScale = {parentScale.x != 0 ? scale / parentScale.x : 0, parentScale.y != 0 ? scale / parentScale.y : 0, 1};
    sr->sprite = sprite;
    sr->color = p.color;
    sr->sortingOrder = sortingOrder;
  }
}

void ParticleSystem::EndIfFinished() {
  // Needs an earlier Play, so a system that has not played yet does not disable its object.
  if (!played_ || IsAlive()) return;
  played_ = false;
  if (stopAction == StopAction::Disable) sceneObject().SetActive(false);
}

}  // namespace engine
