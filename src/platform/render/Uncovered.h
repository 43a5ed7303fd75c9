// What is left of a rectangle once some opaque parts of the frame are taken out of it: the
// renderer and the canvas painter draw a picture only through these parts when later opaque
// pictures paint over the rest anyway.
#pragma once

#include <vector>

#include "platform/render/Rect.h"

namespace engine {

/// The whole pixels of `box` (grown outwards to whole pixels) that lie in none of `holes`
/// (whole pixels), as disjoint rectangles written into `out` (none when they cover it all).
void Uncovered(const Rect& box, const std::vector<Rect>& holes, std::vector<Rect>& out);

}  // namespace engine
