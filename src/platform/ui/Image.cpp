/*
 * Works out the geometry of an image, while the painter does the drawing. LayoutIn fits the aspect
 * first and then cuts the fill from the fitted rect; ShapeIn sizes the corners and feather of a
 * shape.
 */
#include "platform/ui/Image.h"

#include <algorithm>

#include "platform/core/SceneObject.h"
#include "platform/ui/RectTransform.h"

namespace engine {

void Image::SetNativeSize() {
  auto* rt = sceneObject().GetComponent<RectTransform>();
  if (!rt || !sprite.valid()) return;
  Vector2 size = sprite.size();
  // A stretched axis keeps its anchors; its size delta is what is left over.
  Vector2 parentSize = rt->Size() - rt->sizeDelta;
  // With size 500 and sizeDelta -100 the anchors span 600, so a 200 wide sprite needs a delta of
  // -400.
  rt->sizeDelta = size - parentSize;
}

Image::Layout Image::LayoutIn(Rect rect) const {
  Layout out{rect};
  if (preserveAspect && sprite.valid() && sprite.rect.height > 0 && rect.height > 0) {
    float aspect = static_cast<float>(sprite.rect.width) / sprite.rect.height;
    // The rect is wider than the sprite, so height decides: a square sprite in 200x100 is drawn
    // 100 wide, moved in by 50.
    if (rect.width / rect.height > aspect) {
      float w = rect.height * aspect;
      out.drawn = {rect.x + (rect.width - w) / 2, rect.y, w, rect.height};
    } else {
      float h = rect.width / aspect;
      out.drawn = {rect.x, rect.y + (rect.height - h) / 2, rect.width, h};
    }
  }
  if (type == Type::Filled) {
    float f = std::clamp(fillAmount, 0.0f, 1.0f);
    float w = out.drawn.width * f;
    if (fillOrigin == FillOrigin::Left) {
      out.drawn.width = w;
      out.spriteFraction = {0, 0, f, 1};
    } else {
      // x must move before the width shrinks, because xMax depends on the old width.
      out.drawn.x = out.drawn.xMax() - w;
      out.drawn.width = w;
      out.spriteFraction = {1 - f, 0, f, 1};
    }
  }
  return out;
}

Image::ShapeSize Image::ShapeIn(Rect rect, float unitsPerReferencePixel) const {
  float half = std::min(rect.width, rect.height) / 2;
  float feather = std::clamp(softness * unitsPerReferencePixel, 0.0f, half);
  // In a 100x40 rect with a feather of 5, a circle starts at radius 20 and is capped to 15 below.
  float radius = shape == Shape::Circle ? half : std::max(0.0f, cornerRadius * unitsPerReferencePixel);
  // The feather sits inside the rect: the solid part is the rect shrunk by it.
  return {std::min(radius, half - feather), feather};
}

}  // namespace engine
