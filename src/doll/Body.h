// The body path: a skeleton path that plays the pose animation of its pose ("idle" for
// pose0, "idle_pose1".."idle_pose5") instead of the plain idle. Used by Doll, which chooses
// the pose. Rule: the pose starts at pose0 on the first frame, then keeps the last choice.
#pragma once

#include "data/DollPose.h"
#include "doll/DollPathSkeletonAnimation.h"

class Body : public DollPathSkeletonAnimation {
 public:
  ::DollPose DollPose() const { return _dollPose; }
  void SetDollPose(::DollPose pose) { _dollPose = pose; }

  void Start() override;
  void StartAnimation() override;
  using DollPathSkeletonAnimation::StartAnimation;

 private:
  ::DollPose _dollPose = ::DollPose::pose0;
};
