// The little celebration of a pick: stars twinkle on the garment just put on (at its height
// on the doll) and, every fourth pick, she strikes another pose when no garment decides her
// pose. Lives on the dress-up stage's doll; the item buttons call `OnStage()`. Under calm
// motion the stars only fade where they appear. A press clears the stars at once, so a photo
// taken on a button's press never shows any.
#pragma once

#include "data/DressItemType.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

class Doll;

class PickSparkle : public engine::Component {
 public:
  /// Picks between two new poses.
  static constexpr int kPicksPerPose = 4;

  engine::Ref<Doll> doll;
  engine::Ref<engine::ParticleSystem> stars;

  /// The sparkle of the stage's doll, or null when no dress-up stage shows.
  static PickSparkle* OnStage();

  /// An item of `type` went on: stars on it, and now and then a new pose.
  void Picked(DressItemType type);

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  int picks() const { return picks_; }

 private:
  void NextPose();
  int picks_ = 0;
};
