// Lets a hair instance be recoloured by the event "Hair.OnColorChanged" (an engine::Color
// in the data): on its first frame it finds its slot (`hairSlot`, "hair_10") and observes the
// event on the default notification center. Added to hair instances from their template.
// Rule: the dress-up flow colours hair through Doll::UpdateHairColor instead.
#pragma once

#include <string>
#include <string_view>

#include "doll/IColorCustomizer.h"
#include "framework/NotificationHandlers.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/core/Component.h"

class Hair : public engine::Component, public IColorCustomizer, public Kova::Utilities::HandlerHost {
 public:
  static constexpr std::string_view NotificationChannel = "Hair.OnColorChanged";

  engine::Ref<engine::SkeletonAnimation> _skeletonAnimation;
  std::string hairSlot = "hair_10";

  void Start() override;
  void OnColorChanged(const Kova::Utilities::Notification& notification) override;
  bool CallHandler(std::string_view handler, const Kova::Utilities::Notification& notification) override;

 private:
  int slotIndex_ = -1;
};
