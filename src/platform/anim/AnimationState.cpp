/*
 * Plays animations on numbered tracks and poses a skeleton from them. SetAnimation fills a track,
 * Update advances its clock, and Apply resets the bones and lays the tracks over them in rising
 * order through ApplyAnimation. Track time just keeps growing; AnimationTime turns it into a
 * position within the animation.
 */
#include "platform/anim/AnimationState.h"

#include <cmath>

#include "platform/core/Log.h"

namespace engine {

float TrackEntry::AnimationTime() const {
  float duration = animation ? animation->duration : 0;
  if (duration <= 0) return 0;
  // With a duration of 2 and a track time of 5, a looping animation is at 1 and any other is held
  // at 2.
  if (loop) return std::fmod(time, duration);
  return std::min(time, duration);
}

TrackEntry* AnimationState::SetAnimation(int track, std::string_view name, bool loop) {
  const Animation* animation = data_->FindAnimation(name);
  if (!animation || track < 0) {
    Log::Warning("AnimationState: skeleton \"" + data_->name + "\" has no animation \"" + std::string(name) + "\"");
    return nullptr;
  }
  // Growing may leave empty tracks below this one, which the other methods skip. It can also move
  // the entries, so pointers returned earlier must not be kept.
  if (static_cast<int>(tracks_.size()) <= track) tracks_.resize(track + 1);
  tracks_[track] = {animation, 0, loop};
  return &tracks_[track];
}

const TrackEntry* AnimationState::GetCurrent(int track) const {
  if (track < 0 || track >= static_cast<int>(tracks_.size()) || !tracks_[track].animation) return nullptr;
  return &tracks_[track];
}

void AnimationState::Update(float delta) {
  for (TrackEntry& t : tracks_)
    if (t.animation) t.time += delta;
}

void AnimationState::Apply(Skeleton& skeleton) const {
  skeleton.SetBonesToSetupPose();
  for (const TrackEntry& t : tracks_)
    if (t.animation) ApplyAnimation(*t.animation, t.AnimationTime(), skeleton);
}

void ApplyAnimation(const Animation& animation, float time, Skeleton& skeleton) {
  float v[4];
  for (const Timeline& timeline : animation.timelines) {
    timeline.Evaluate(time, v);
    if (timeline.kind == Timeline::Kind::Color) {
      skeleton.slots()[timeline.target].color = {v[0], v[1], v[2], v[3]};
      continue;
    }
    // Values build on the setup pose, not on the bone's current one. With a setup rotation of 30,
    // a lower track adding 10 and a higher one adding 20 give 50, not 60.
    Bone& bone = skeleton.bones()[timeline.target];
    switch (timeline.kind) {
      case Timeline::Kind::Rotate: bone.rotation = bone.data->rotation + v[0]; break;
      case Timeline::Kind::Translate: bone.x = bone.data->x + v[0], bone.y = bone.data->y + v[1]; break;
      case Timeline::Kind::Scale: bone.scaleX = bone.data->scaleX * v[0], bone.scaleY = bone.data->scaleY * v[1]; break;
      case Timeline::Kind::Color: break;
    }
  }
}

}  // namespace engine
