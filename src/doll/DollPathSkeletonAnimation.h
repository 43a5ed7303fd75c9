// A doll path that hosts an instance of a skeleton template (body, hair, wings, upper
// garments, skirts) as a child of its object, so the path places and orders it. Used by Doll.
// Rule: the instance lives until the path's item changes or is cleared.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "doll/DollPathT.h"
#include "platform/anim/SkeletonAnimation.h"

class DollPathSkeletonAnimation : public DollPathT<engine::SkeletonAnimation> {
 public:
  static constexpr std::string_view animationDefaultName = "idle";
  /// The last pose animation started (written by Body only).
  std::string animationName;
  /// Slots SetColor leaves as drawn (a garment's print, a buckle).
  std::vector<std::string> ignoreChangeColorSlots;

  /// The whole skeleton back to white, then every slot not in ignoreChangeColorSlots takes
  /// `color` (replaced, not multiplied). Nothing without an instance.
  void SetColor(engine::Color color) override;
  /// Plays "idle", looping.
  virtual void StartAnimation();
  /// Plays `name` on track 0, looping, from its start. Nothing without an instance.
  void StartAnimation(std::string_view name);

  /// Destroys the instance's object; item and dressData become none.
  void ClearItem();
};
