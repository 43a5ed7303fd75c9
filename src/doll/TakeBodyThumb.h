// The body thumbnail tool: photographs a body skeleton, tinted with a skin colour, into a
// small picture on a transparent background (90 × 290 unless set otherwise), for the art's
// body icons. It makes its own snapshot camera, "Snapshot Camera", on its first frame.
// Rule: each preview replaces the last one; the underwear slot ("dolot") keeps its colour.
#pragma once

#include <optional>

#include "platform/anim/SkeletonAnimation.h"
#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/render/SnapshotCamera.h"
#include "platform/routine/Routine.h"

class TakeBodyThumb : public engine::Component {
 public:
  engine::Ref<engine::SkeletonAnimation> _skeletonAnimation;
  engine::Color skinColor = engine::Color::White();
  engine::Ref<engine::SnapshotCamera> snapshotCamera;
  /// The last picture; empty until the first preview is taken.
  std::optional<engine::SnapshotTexture> texture;
  int width = 90;
  int height = 290;

  void Start() override;
  /// Tints the body, lets the tint settle for half a second, then photographs it.
  engine::Routine UpdatePreview();
  /// Every slot but the underwear takes the skin colour.
  void UpdateColor();
};
