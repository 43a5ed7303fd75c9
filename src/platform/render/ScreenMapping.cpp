/*
 * Fits the portrait reference frame into an output of any size and holds the one mapping that the
 * rest of the program converts coordinates with.
 */
#include "platform/render/ScreenMapping.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
ScreenMapping g_current;
}

ScreenMapping ScreenMapping::Fit(int outputWidth, int outputHeight, float windowToOutput) {
  ScreenMapping m;
  // At least one pixel each way keeps the scale above zero, since ScreenToReference divides by it.
  m.outputWidth = std::max(outputWidth, 1);
  m.outputHeight = std::max(outputHeight, 1);
  m.windowToOutput = windowToOutput > 0 ? windowToOutput : 1;
  // The tighter axis decides: 1080×2400 gives min(1, 1.25) = 1, with bars of (2400 - 1920) / 2 =
  // 240.
  m.scale = std::min(m.outputWidth / kReferenceWidth, m.outputHeight / kReferenceHeight);
  // Whole-pixel bars keep text and sprite edges on pixel boundaries.
  m.offsetX = std::floor((m.outputWidth - kReferenceWidth * m.scale) / 2);
  m.offsetY = std::floor((m.outputHeight - kReferenceHeight * m.scale) / 2);
  return m;
}

const ScreenMapping& ScreenMapping::Current() { return g_current; }
void ScreenMapping::SetCurrent(const ScreenMapping& mapping) { g_current = mapping; }

}  // namespace engine
