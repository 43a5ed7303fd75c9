// Gives a body template its skin: on its first frame every slot of the body's skeleton but
// the underwear ("dolot") takes `skinColor`. Added to each body instance from its template's
// settings, so the skin comes with the body, not with the saved doll.
// Rule: the body art is drawn light; the skin colour multiplies it.
#pragma once

#include <string_view>

#include "platform/anim/SkeletonAnimation.h"
#include "platform/core/Color.h"
#include "platform/core/Component.h"

class BodyColor : public engine::Component {
 public:
  static constexpr std::string_view UntintedSlot = "dolot";

  engine::Ref<engine::SkeletonAnimation> _skeletonAnimation;
  engine::Color skinColor = engine::Color::White();

  void Start() override { ChangeColor(); }
  void ChangeColor();
  /// Every slot of the skeleton but the underwear takes `skin` (also used by the body thumbnails).
  static void Tint(engine::SkeletonAnimation* body, engine::Color skin);
};
