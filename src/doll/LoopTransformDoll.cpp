/*
 * Eases the doll from wherever she stands when a move starts, even halfway through another slide,
 * to the chosen place: Move and Back pick the target through Play, and Update carries her there
 * frame by frame.
 */
#include "doll/LoopTransformDoll.h"

#include "platform/anim/CalmMotion.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"

void LoopTransformDoll::Move(int pos) {
  prevPos = currentPos;
  currentPos = pos;
  Play(pos);
}

// prevPos is left alone, so a second Back in a row aims at the same place again.
void LoopTransformDoll::Back() {
  currentPos = prevPos;
  Play(prevPos);
}

void LoopTransformDoll::Play(int pos) {
  if (pos < 0 || pos >= static_cast<int>(positions.size())) return;
  playingFeedback = pos;
  from_ = transform().localPosition;
  elapsed_ = 0;
}

void LoopTransformDoll::Update() {
  if (playingFeedback < 0 || elapsed_ >= duration) return;
  elapsed_ += engine::Time::deltaTime();
  float t = engine::Evaluate(engine::Ease::OutQuad,
                             engine::MoveProgress(duration > 0 ? static_cast<float>(elapsed_ / duration) : 1.f));
  const engine::Vector3& to = positions[static_cast<size_t>(playingFeedback)];
  transform().localPosition = {from_.x + (to.x - from_.x) * t, from_.y + (to.y - from_.y) * t,
                               from_.z + (to.z - from_.z) * t};
}
