// A doll path that shows its part as a picture on a fixed sprite renderer (face features,
// accessories, legwear). The renderer sits on a child object of the path and is never
// replaced; hiding the part deactivates that object. Used by Doll.
// Rule: `item` is set once, when the doll is built.
#pragma once

#include "doll/DollPathT.h"
#include "platform/render/SpriteRenderer.h"

class DollPathSpriteRenderer : public DollPathT<engine::SpriteRenderer> {
 public:
  /// Tints the renderer (multiplies the picture).
  void SetColor(engine::Color color) override;
};
