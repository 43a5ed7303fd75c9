// An axis-aligned rectangle of floats: UI rects (canvas or reference coordinates), sprite
// quads, clip areas. A plain value; which way y points is said by whoever hands one out.
#pragma once

#include <algorithm>

#include "platform/core/Vector.h"

namespace engine {

struct Rect {
  float x = 0, y = 0, width = 0, height = 0;

  float xMax() const { return x + width; }
  float yMax() const { return y + height; }
  Vector2 min() const { return {x, y}; }
  Vector2 max() const { return {x + width, y + height}; }
  Vector2 center() const { return {x + width / 2, y + height / 2}; }
  Vector2 size() const { return {width, height}; }
  /// Edges included, so a point on the border of two touching rects hits both.
  bool Contains(Vector2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
  /// The overlap; zero-sized (not negative) when they do not meet.
  Rect Intersect(const Rect& o) const {
    float x0 = std::max(x, o.x), y0 = std::max(y, o.y);
    float x1 = std::min(xMax(), o.xMax()), y1 = std::min(yMax(), o.yMax());
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
  }
  static Rect MinMax(Vector2 lo, Vector2 hi) { return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y}; }
  friend bool operator==(const Rect&, const Rect&) = default;
};

/// Distances in from each edge of a rectangle: the fixed corners of a sliced picture.
struct Insets {
  float left = 0, top = 0, right = 0, bottom = 0;
  bool empty() const { return left <= 0 && top <= 0 && right <= 0 && bottom <= 0; }
  friend bool operator==(const Insets&, const Insets&) = default;
};

}  // namespace engine
