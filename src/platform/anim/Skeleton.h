// A live skeleton made from a SkeletonData: the current pose of every bone with its world
// transform, a colour per slot and a colour for the whole skeleton. Owned by a
// SkeletonAnimation (or a test); animations write the pose, the game writes the colours.
// Rule: call UpdateWorldTransform after changing bones and before reading world transforms.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/anim/SkeletonData.h"
#include "platform/core/Color.h"
#include "platform/core/Transform.h"

namespace engine {

struct Bone {
  const BoneData* data = nullptr;
  float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
  /// Bone space to skeleton space, as of the last UpdateWorldTransform.
  Affine2D world;
};

struct Slot {
  const SlotData* data = nullptr;
  Color color = Color::White();
  const std::string& name() const { return data->name; }
};

class Skeleton {
 public:
  explicit Skeleton(std::shared_ptr<const SkeletonData> data);

  const SkeletonData& data() const { return *data_; }
  const std::shared_ptr<const SkeletonData>& sharedData() const { return data_; }

  /// Multiplies every slot's colour when drawing.
  Color color = Color::White();

  std::vector<Bone>& bones() { return bones_; }
  const std::vector<Bone>& bones() const { return bones_; }
  std::vector<Slot>& slots() { return slots_; }
  const std::vector<Slot>& slots() const { return slots_; }

  /// The slot of that name, or null.
  Slot* FindSlot(std::string_view name);
  Bone* FindBone(std::string_view name);

  /// Bones back to their setup transform; slot colours are left alone (they carry the tint).
  void SetBonesToSetupPose();
  /// Slot colours back to the template's.
  void SetSlotsToSetupPose();
  /// World transforms from the local ones, parents first.
  void UpdateWorldTransform();

 private:
  std::shared_ptr<const SkeletonData> data_;
  std::vector<Bone> bones_;
  std::vector<Slot> slots_;
};

}  // namespace engine
