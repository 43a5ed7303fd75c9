#include "doll/BodyColor.h"

void BodyColor::ChangeColor() {
  engine::Skeleton* skeleton = _skeletonAnimation ? _skeletonAnimation->Skeleton() : nullptr;
  if (!skeleton) return;
  for (engine::Slot& slot : skeleton->slots())
    if (slot.name() != UntintedSlot) slot.color = skinColor;
}
