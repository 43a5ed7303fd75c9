/*
 * Tints, animates and destroys the skeleton instance a path holds, doing nothing to a skeleton
 * when there is none.
 */
#include "doll/DollPathSkeletonAnimation.h"

#include <algorithm>

#include "platform/core/SceneObject.h"

void DollPathSkeletonAnimation::SetColor(engine::Color color) {
  engine::Skeleton* skeleton = item ? item->Skeleton() : nullptr;
  if (!skeleton) return;
  skeleton->color = engine::Color::White();
  // Resolved before the loop, so a white request gives the tinted slots dressData's colour, or
  // plain white when dressData is null.
  color = ShownColor(color);
  for (engine::Slot& slot : skeleton->slots())
    if (std::find(ignoreChangeColorSlots.begin(), ignoreChangeColorSlots.end(), slot.name()) ==
        ignoreChangeColorSlots.end())
      slot.color = color;
}

void DollPathSkeletonAnimation::StartAnimation() { StartAnimation(animationDefaultName); }

void DollPathSkeletonAnimation::StartAnimation(std::string_view name) {
  if (!item || !item->AnimationState()) return;
  item->AnimationState()->SetAnimation(0, name, true);
  item->Step(0);  // the new pose shows on this frame already
}

void DollPathSkeletonAnimation::ClearItem() {
  // The object is reached through item, so it must be destroyed before item is dropped.
  if (item) engine::Destroy(&item->sceneObject());
  item = nullptr;
  dressData = nullptr;
}
