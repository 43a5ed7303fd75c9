// Slides the stage doll between its places: 0 beside the colour palette, 1 in the middle
// when the palette is hidden, 2 when the whole interface is hidden. Used by RightLayout and
// BtnLoop. Rule: Back() returns to the place before the last Move.
#pragma once

#include <vector>

#include "platform/anim/Easing.h"
#include "platform/core/Component.h"
#include "platform/core/Vector.h"

class LoopTransformDoll : public engine::Component {
 public:
  /// The doll's local position at each place, in place order (scene content).
  std::vector<engine::Vector3> positions;
  double duration = 0.3;
  int currentPos = 1;
  int prevPos = 1;
  /// The place the doll is moving to or stands at; -1 before the first move.
  int playingFeedback = -1;

  void Move(int pos);
  void Back();
  void Update() override;

 private:
  void Play(int pos);

  engine::Vector3 from_{};
  double elapsed_ = 0;
};
