// A UI label: UTF-8 text in the bundled DejaVu Sans (assets/fonts), size in reference pixels,
// colour, one of nine alignments, optional word wrap and rich-text colour / bold tags. It is
// rasterised at the real output scale so it stays crisp, and the rasterised texture is cached
// by the renderer: it is made again only when the text, size, colour, style or wrap width change.
//
//   auto* t = rt->sceneObject().AddComponent<engine::Text>();
//   t->text = "Hearts <color=#FF3366>12</color>"; t->fontSize = 48; t->alignment = engine::TextAnchor::MiddleCenter;
#pragma once

#include <string>

#include "platform/ui/Graphic.h"

namespace engine {

enum class TextAnchor {
  UpperLeft, UpperCenter, UpperRight,
  MiddleLeft, MiddleCenter, MiddleRight,
  LowerLeft, LowerCenter, LowerRight,
};

class Text : public Graphic {
 public:
  Text() { raycastTarget = false; }

  std::string text;
  float fontSize = 40;
  bool bold = false;
  TextAnchor alignment = TextAnchor::UpperLeft;
  /// Breaks lines at spaces to fit the rect's width; '\n' always breaks.
  bool wrap = true;
  bool richText = true;

  /// The text without markup, as a player reads it.
  std::string PlainText() const;
};

}  // namespace engine
