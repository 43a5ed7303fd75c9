// Base of what a canvas draws (Image, Text): a colour and whether pointers hit it. Selectables
// tint their target graphic by state through `stateTint`, which multiplies `color` at draw time.
// Rule: only graphics with raycastTarget set are hit by the EventSystem, transparent ones too
// (a clear full-screen panel blocks input).
#pragma once

#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/render/Rect.h"

namespace engine {

class Graphic : public Component {
 public:
  Color color = Color::White();
  bool raycastTarget = true;
  /// Set by a Selectable's colour-tint transition; white otherwise.
  Color stateTint = Color::White();

  /// The colour drawn: color × stateTint.
  Color DrawColor() const {
    return {color.r * stateTint.r, color.g * stateTint.g, color.b * stateTint.b, color.a * stateTint.a};
  }
};

}  // namespace engine
