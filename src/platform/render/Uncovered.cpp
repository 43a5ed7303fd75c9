#include "platform/render/Uncovered.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {

void Uncovered(const Rect& box, const std::vector<Rect>& holes, std::vector<Rect>& out) {
  out.clear();
  const float x0 = std::floor(box.x), y0 = std::floor(box.y), x1 = std::ceil(box.xMax()), y1 = std::ceil(box.yMax());
  if (x1 <= x0 || y1 <= y0) return;
  // Rows between every top and bottom edge of a hole: within a row each hole covers all or
  // nothing of its height.
  std::vector<float> edges{y0, y1};
  for (const Rect& h : holes)
    for (float y : {h.y, h.yMax()})
      if (y > y0 && y < y1) edges.push_back(y);
  std::sort(edges.begin(), edges.end());
  edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
  std::vector<std::pair<float, float>> taken;
  for (size_t i = 0; i + 1 < edges.size(); ++i) {
    const float top = edges[i], bottom = edges[i + 1];
    taken.clear();
    for (const Rect& h : holes)
      if (h.y <= top && h.yMax() >= bottom && h.x < x1 && h.xMax() > x0)
        taken.push_back({std::max(x0, h.x), std::min(x1, h.xMax())});
    std::sort(taken.begin(), taken.end());
    const size_t rowEnd = out.size();  // parts of the rows above
    float x = x0;
    auto add = [&](float from, float to) {
      if (to <= from) return;
      // A part straight under one of the same width above makes that one taller.
      for (size_t k = 0; k < rowEnd; ++k)
        if (out[k].x == from && out[k].xMax() == to && out[k].yMax() == top) {
          out[k].height = bottom - out[k].y;
          return;
        }
      out.push_back({from, top, to - from, bottom - top});
    };
    for (const auto& [from, to] : taken) {
      add(x, from);
      x = std::max(x, to);
    }
    add(x, x1);
  }
}

}  // namespace engine
