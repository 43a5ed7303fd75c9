// Which animations a skeleton plays: numbered tracks, each with one animation, its time and
// whether it loops. Owned by a SkeletonAnimation. update(delta) advances the tracks; apply
// poses a Skeleton from them, lower tracks first, so a higher track overrides what it keys.
// Rule: Update then Apply, once a frame, then the skeleton's UpdateWorldTransform.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/Skeleton.h"
#include "platform/anim/SkeletonData.h"

namespace engine {

struct TrackEntry {
  const Animation* animation = nullptr;
  float time = 0;
  bool loop = false;
  /// Where the animation is at this track time: wrapped when looping, held at the end otherwise.
  float AnimationTime() const;
};

class AnimationState {
 public:
  explicit AnimationState(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {}

  /// Starts the animation `name` from its beginning on `track`. An unknown name logs a
  /// warning and leaves the track as it was; returns null then.
  TrackEntry* SetAnimation(int track, std::string_view name, bool loop);
  /// The track's entry, or null when nothing plays there.
  const TrackEntry* GetCurrent(int track) const;
  void ClearTracks() { tracks_.clear(); }

  void Update(float delta);
  /// Bones to their setup pose, then every track's keys at its time.
  void Apply(Skeleton& skeleton) const;

 private:
  std::shared_ptr<const SkeletonData> data_;
  std::vector<TrackEntry> tracks_;
};

/// Poses `skeleton` with `animation` at `time`: rotations add to the setup rotation,
/// translations add to the setup position, scales multiply the setup scale, colours replace.
void ApplyAnimation(const Animation& animation, float time, Skeleton& skeleton);

}  // namespace engine
