// Cuts a picture into nine parts so one small rounded panel or button picture serves every
// size: the four corners keep their size, the four edges stretch along one axis, the centre
// along both. Used by the canvas painter for sliced images and for the generated shapes.
// Rule: coordinates are y-down (output pixels, texture fractions); borders that do not fit
// the target shrink in proportion, so a small button still shows whole corners.
#pragma once

#include <array>

#include "platform/render/Rect.h"

namespace engine {

struct SlicePiece {
  Rect px;  // where the piece is drawn
  Rect uv;  // which part of the texture it shows, 0..1
};

struct NineSliceResult {
  std::array<SlicePiece, 9> pieces;
  int count = 0;  // pieces with a size; the rest are unused
};

/// The pieces of `uv` with its border `uvBorder` (both in texture fractions) drawn over
/// `target` with corners of `targetBorder` pixels. Empty pieces are left out.
NineSliceResult NineSlice(Rect target, Insets targetBorder, Rect uv, Insets uvBorder);

}  // namespace engine
