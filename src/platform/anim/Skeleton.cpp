/*
 * Holds the changeable pose of a skeleton over shared, constant setup data. Construction builds
 * bones and slots in data order, so an index found in the data also selects the live one, then
 * applies the setup pose and computes world transforms.
 */
#include "platform/anim/Skeleton.h"

namespace engine {

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {
  bones_.resize(data_->bones.size());
  // The raw pointer stays valid because data_ shares ownership of the setup data.
  for (size_t i = 0; i < bones_.size(); ++i) bones_[i].data = &data_->bones[i];
  slots_.resize(data_->slots.size());
  for (size_t i = 0; i < slots_.size(); ++i) slots_[i].data = &data_->slots[i];
  SetBonesToSetupPose();
  SetSlotsToSetupPose();
  UpdateWorldTransform();
}

Slot* Skeleton::FindSlot(std::string_view name) {
  int index = data_->FindSlot(name);
  return index < 0 ? nullptr : &slots_[index];
}

Bone* Skeleton::FindBone(std::string_view name) {
  int index = data_->FindBone(name);
  return index < 0 ? nullptr : &bones_[index];
}

void Skeleton::SetBonesToSetupPose() {
  for (Bone& b : bones_) {
    b.x = b.data->x, b.y = b.data->y, b.rotation = b.data->rotation;
    b.scaleX = b.data->scaleX, b.scaleY = b.data->scaleY;
  }
}

void Skeleton::SetSlotsToSetupPose() {
  for (Slot& s : slots_) s.color = s.data->color;
}

void Skeleton::UpdateWorldTransform() {
  for (Bone& b : bones_) {
    Affine2D local = Affine2D::TRS({b.x, b.y}, b.rotation, {b.scaleX, b.scaleY});
    // The parent's world transform must already be current, so parents have to precede their
    // children in the array.
    b.world = b.data->parent < 0 ? local : local.Then(bones_[b.data->parent].world);
  }
}

}  // namespace engine
