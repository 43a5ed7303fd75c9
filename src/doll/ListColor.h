// The palette the colour panel offers for recolourable parts, first colour white (as drawn).
// A data asset shared by reference. Rule: colours are never changed after loading.
#pragma once

#include <vector>

#include "platform/core/Color.h"

struct ListColor {
  std::vector<engine::Color> colors;
};
