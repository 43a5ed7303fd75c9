// The moment a reward popup opens: its gift box shakes and bursts open in confetti, the items
// pop out into their slots, then copies of them fly into the wardrobe badge, which counts them
// in ("+1", "+2" ...). Played from the start each time the popup is shown. Built on
// the daily, online and gift-pack popups by the reward screens' popup template.
// Rule: every motion is a feedback of its players or the confetti burst, and the final
// look (items in their slots, the count) is reached however the motion is played.
#pragma once

#include <vector>

#include "platform/anim/Feedback.h"
#include "platform/anim/FeedbackPlayer.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/routine/Routine.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

class RewardReveal : public engine::Component {
 public:
  /// When the box bursts open, the first item pops out, and the first copy sets off for the
  /// wardrobe; seconds after the popup is shown.
  static constexpr double kBurst = 0.95;
  static constexpr double kPop = 1.0;
  static constexpr double kFly = 1.75;
  static constexpr double kStagger = 0.14;
  static constexpr double kFlight = 0.45;

  engine::Ref<engine::RectTransform> card;
  /// The closed gift and its lid; hidden once open.
  engine::Ref<engine::RectTransform> box;
  engine::Ref<engine::RectTransform> lid;
  /// The item slots (shown ones only take part); each has its icon as first child.
  std::vector<engine::Ref<engine::RectTransform>> slots;
  /// One flying copy per slot, children of the card, anchored at its centre.
  std::vector<engine::Ref<engine::Image>> flyers;
  engine::Ref<engine::RectTransform> wardrobe;
  engine::Ref<engine::Text> wardrobeCount;
  /// Fires with its child systems (confetti of several colours, hearts).
  engine::Ref<engine::ParticleSystem> confetti;

  /// Builds the feedbacks once the parts are set (the template calls it).
  void Build();
  void OnEnable() override;

 private:
  engine::Routine Play();
  void Reset();
  /// The flyers start on their slots' icons (laid out by now) and end on the wardrobe.
  void AimFlyers();
  int ShownSlots() const;

  engine::Ref<engine::FeedbackPlayer> opening_;
  engine::Ref<engine::FeedbackPlayer> flight_;
  engine::Ref<engine::FeedbackPlayer> bump_;
  std::vector<engine::PropertyFeedback<engine::Vector2>*> flyerPaths_;
};
