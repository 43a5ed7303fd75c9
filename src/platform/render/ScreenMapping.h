// How the 1080×1920 reference frame sits in the real output: one uniform scale and the
// letterbox offset, in output pixels. The Renderer sets the current mapping every frame;
// Input, the UI and the automation driver convert with it. Without a renderer (pure-logic
// tests) the output is the reference frame itself.
//
//   Vector2 px = engine::ScreenMapping::Current().ReferenceToScreen({540, 960});
#pragma once

#include "platform/core/Vector.h"
#include "platform/render/Rect.h"

namespace engine {

struct ScreenMapping {
  static constexpr float kReferenceWidth = 1080;
  static constexpr float kReferenceHeight = 1920;

  int outputWidth = 1080, outputHeight = 1920;  // whole drawable, bars included
  float scale = 1;                              // output pixels per reference pixel
  float offsetX = 0, offsetY = 0;               // top-left of the reference frame in the output
  /// Output pixels per window coordinate (above 1 on high-density displays).
  float windowToOutput = 1;

  /// The largest centred reference frame that fits an output of that size.
  static ScreenMapping Fit(int outputWidth, int outputHeight, float windowToOutput = 1);
  static const ScreenMapping& Current();
  static void SetCurrent(const ScreenMapping& mapping);

  // Both coordinate kinds have their origin at the top-left corner, y pointing down.
  Vector2 ReferenceToScreen(Vector2 ref) const { return {offsetX + ref.x * scale, offsetY + ref.y * scale}; }
  Vector2 ScreenToReference(Vector2 px) const { return {(px.x - offsetX) / scale, (px.y - offsetY) / scale}; }
  /// The reference frame in output pixels (the area inside the letterbox bars).
  Rect Viewport() const { return {offsetX, offsetY, kReferenceWidth * scale, kReferenceHeight * scale}; }
};

}  // namespace engine
