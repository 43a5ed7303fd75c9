/*
 * Plays a burst of stars at the height of the item just put on and counts picks towards a change
 * of pose. The enabled instance registers itself in one shared reference, which OnStage hands out
 * and OnDisable gives up. Picked starts the stars, and Update clears them on the next press.
 */
#include "doll/PickSparkle.h"

#include "doll/Body.h"
#include "doll/Doll.h"
#include "platform/core/SceneObject.h"
#include "platform/input/Input.h"

namespace {

engine::Ref<PickSparkle>& Current() {
  static engine::Ref<PickSparkle> current;
  return current;
}

// The doll's height in her own units (feet at 0) and where on her each kind of item sits.
constexpr float kDollHeight = 8.9f;

// Fractions of kDollHeight measured up from the feet: a hat's 0.97 puts the stars at 8.9 * 0.97,
// about 8.63 units.
float HeightOnDoll(DressItemType type) {
  switch (type) {
    case DressItemType::Hat: return 0.97f;
    case DressItemType::HairFront: return 0.9f;
    case DressItemType::Eyebrow:
    case DressItemType::Eyes:
    case DressItemType::Glasses: return 0.84f;
    case DressItemType::HairBeside:
    case DressItemType::Earring:
    case DressItemType::Stickers: return 0.8f;
    case DressItemType::Nose:
    case DressItemType::Mouth: return 0.78f;
    case DressItemType::Necklace: return 0.7f;
    case DressItemType::Wings:
    case DressItemType::TShirt:
    case DressItemType::Jacket: return 0.6f;
    case DressItemType::Bag:
    case DressItemType::Body: return 0.5f;
    case DressItemType::ShortSkirt: return 0.45f;
    case DressItemType::LongSkirt: return 0.35f;
    case DressItemType::Pants: return 0.3f;
    case DressItemType::Socks: return 0.1f;
    case DressItemType::Shoes: return 0.03f;
  }
  return 0.5f;
}

}  // namespace

PickSparkle* PickSparkle::OnStage() {
  PickSparkle* sparkle = Current().get();
  return sparkle && sparkle->isActiveAndEnabled() ? sparkle : nullptr;
}

void PickSparkle::OnEnable() { Current() = this; }

void PickSparkle::OnDisable() {
  // Only the registered instance empties the reference, so a newer one enabled before this one was
  // disabled stays reachable.
  if (Current().get() == this) Current() = nullptr;
  if (engine::ParticleSystem* s = stars.get()) s->Clear();
}

void PickSparkle::Update() {
  if (!engine::Input::GetPointerDown(0)) return;
  if (engine::ParticleSystem* s = stars.get()) s->Clear();
}

void PickSparkle::Picked(DressItemType type) {
  if (engine::ParticleSystem* s = stars.get()) {
    s->transform().localPosition = {0, kDollHeight * HeightOnDoll(type), 0};
    s->Stop(true, engine::ParticleSystem::StopBehavior::StopEmittingAndClear);
    s->Play();
  }
  // The count goes on even when NextPose changes nothing, so after a pick 4 blocked by a posed
  // garment the next try is pick 8.
  if (++picks_ % kPicksPerPose == 0) NextPose();
}

// A garment with its own pose keeps it (its sleeves are drawn for that pose).
void PickSparkle::NextPose() {
  Doll* d = doll.get();
  Body* body = d ? d->body.get() : nullptr;
  if (!body || d->PoseGarment()) return;
  const int now = static_cast<int>(body->DollPose());
  // Pose 2 gives 2 % 5 + 1 = 3, and pose 5 wraps round to 1.
  body->SetDollPose(static_cast<::DollPose>(now % 5 + 1));  // the next of pose1..pose5
  d->StartAnimations();
}
