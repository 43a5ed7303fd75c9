// Colour comparison for picture tests: every channel, alpha included, within a tolerance
// (rasterising and PNG rounding move a channel by a step or so). Used by the snapshot and
// body thumbnail tests.
// Rule: straight colours are compared with straight colours.
#pragma once

#include <cmath>

#include "platform/core/Color.h"

namespace testing_support {

inline bool Near(engine::Color c, engine::Color want, float tolerance = 0.03f) {
  return std::abs(c.r - want.r) < tolerance && std::abs(c.g - want.g) < tolerance &&
         std::abs(c.b - want.b) < tolerance && std::abs(c.a - want.a) < tolerance;
}

}  // namespace testing_support
