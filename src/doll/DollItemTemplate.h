// Makes the scene object of a skeletal doll item from its template: a SkeletonAnimation of
// the template, plus the game components its settings ask for (BodyColor on bodies, Hair on
// hair). Used by Doll when a skeleton path changes item.
// Rule: the new instance plays its template's "idle" until the doll restarts its animations.
#pragma once

#include <memory>

#include "platform/anim/SkeletonAnimation.h"
#include "platform/anim/SkeletonData.h"
#include "platform/core/SceneObject.h"

namespace DollItemTemplate {

/// The instance, a child of `parent` at its origin.
engine::SkeletonAnimation* Instantiate(const std::shared_ptr<const engine::SkeletonData>& data,
                                       engine::SceneObject& parent);

}  // namespace DollItemTemplate
