// A UI picture: a sprite stretched over its rect (or fitted with preserveAspect), or a plain
// colour rectangle when it has no sprite; "filled" images draw only fillAmount of their width
// (progress bars); "sliced" images keep the sprite's border unstretched (nine parts), so one
// rounded card picture serves every size. A shape (rounded rectangle, circle) draws a
// colour-only picture with smooth edges, optionally feathered into a soft shadow.
// Used by screens, buttons, sliders, scroll bars.
//
//   auto* img = rt->sceneObject().AddComponent<engine::Image>();
//   img->sprite = engine::Sprite("sprites/ui/heart.png"); img->SetNativeSize();
//   card->shape = engine::Image::Shape::RoundedRect; card->cornerRadius = 40;  // any size
#pragma once

#include "platform/render/Rect.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Graphic.h"

namespace engine {

class Image : public Graphic {
 public:
  enum class Type { Simple, Filled, Sliced };
  /// Colour-only pictures drawn without a sprite; None uses the sprite (or a plain rectangle).
  enum class Shape { None, RoundedRect, Circle };
  enum class FillOrigin { Left, Right };

  Sprite sprite;
  Type type = Type::Simple;
  FillOrigin fillOrigin = FillOrigin::Left;
  float fillAmount = 1;  // 0..1 of the width, for Type::Filled
  bool preserveAspect = false;
  /// Reference pixels per texture pixel of a sliced sprite's border (2 for art drawn at 2x).
  float borderScale = 1;

  Shape shape = Shape::None;
  /// Corner radius of a RoundedRect, reference pixels (capped at half the shorter side).
  float cornerRadius = 24;
  /// Width of the feathered edge, reference pixels: 0 is a crisp edge, more is a soft shadow.
  /// The picture fades out towards the rect's edge, so a shadow's rect is drawn larger.
  float softness = 0;

  /// Sizes the rect to the sprite's pixel size (reference pixels); nothing without a sprite.
  void SetNativeSize();
  /// The part of `rect` drawn (aspect fit and fill applied) and the matching part of the
  /// sprite region as 0..1 fractions of it (x from the left, y from the top).
  struct Layout {
    Rect drawn;
    Rect spriteFraction{0, 0, 1, 1};
  };
  Layout LayoutIn(Rect rect) const;
  /// A shape's radius and feather for a drawn rect, in the same units as `rect`.
  struct ShapeSize {
    float radius = 0, softness = 0;
  };
  ShapeSize ShapeIn(Rect rect, float unitsPerReferencePixel) const;
};

}  // namespace engine
