/*
 * Writes the skin colour straight onto the skeleton's slots; a missing body or skeleton is skipped
 * without error.
 */
#include "doll/BodyColor.h"

void BodyColor::ChangeColor() { Tint(_skeletonAnimation.get(), skinColor); }

void BodyColor::Tint(engine::SkeletonAnimation* body, engine::Color skin) {
  engine::Skeleton* skeleton = body ? body->Skeleton() : nullptr;
  if (!skeleton) return;
  for (engine::Slot& slot : skeleton->slots())
    if (slot.name() != UntintedSlot) slot.color = skin;
}
