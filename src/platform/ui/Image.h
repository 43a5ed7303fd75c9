// A UI picture: a sprite stretched over its rect (or fitted with preserveAspect), or a plain
// colour rectangle when it has no sprite; "filled" images draw only fillAmount of their width
// (progress bars). Used by screens, buttons, sliders, scroll bars.
//
//   auto* img = rt->sceneObject().AddComponent<engine::Image>();
//   img->sprite = engine::Sprite("sprites/ui/heart.png"); img->SetNativeSize();
#pragma once

#include "platform/render/Rect.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Graphic.h"

namespace engine {

class Image : public Graphic {
 public:
  enum class Type { Simple, Filled };
  enum class FillOrigin { Left, Right };

  Sprite sprite;
  Type type = Type::Simple;
  FillOrigin fillOrigin = FillOrigin::Left;
  float fillAmount = 1;  // 0..1 of the width, for Type::Filled
  bool preserveAspect = false;

  /// Sizes the rect to the sprite's pixel size (reference pixels); nothing without a sprite.
  void SetNativeSize();
  /// The part of `rect` drawn (aspect fit and fill applied) and the matching part of the
  /// sprite region as 0..1 fractions of it (x from the left, y from the top).
  struct Layout {
    Rect drawn;
    Rect spriteFraction{0, 0, 1, 1};
  };
  Layout LayoutIn(Rect rect) const;
};

}  // namespace engine
