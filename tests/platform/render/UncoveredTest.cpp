// What is left of a picture's box outside the opaque parts painted over it later: exactly
// its whole pixels that no part covers, each once.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <utility>
#include <vector>

#include "platform/render/Uncovered.h"

namespace {

using namespace engine;

// The box's whole pixels outside every hole, and how many times the parts cover each.
std::set<std::pair<int, int>> Expected(const Rect& box, const std::vector<Rect>& holes) {
  std::set<std::pair<int, int>> px;
  for (int y = static_cast<int>(std::floor(box.y)); y < std::ceil(box.yMax()); ++y)
    for (int x = static_cast<int>(std::floor(box.x)); x < std::ceil(box.xMax()); ++x) {
      bool covered = false;
      for (const Rect& h : holes) covered |= x >= h.x && x < h.xMax() && y >= h.y && y < h.yMax();
      if (!covered) px.insert({x, y});
    }
  return px;
}

TEST(UncoveredTest, PartsAreTheBoxPixelsNoHoleCoversEachOnce) {
  struct Case {
    const char* what;
    Rect box;
    std::vector<Rect> holes;
    size_t mostParts;
  };
  const Case cases[] = {
      {"no hole", {2, 3, 10, 8}, {}, 1},
      {"a hole in the middle", {0, 0, 20, 20}, {{5, 5, 10, 10}}, 4},
      {"a hole over all of it", {3.5f, 3.5f, 4, 4}, {{2, 2, 10, 10}}, 0},
      {"a box on fractions of pixels", {0.4f, 0.6f, 9.2f, 9.1f}, {{3, 0, 4, 20}}, 2},
      {"a hole sticking out", {0, 0, 10, 10}, {{-5, 6, 30, 10}}, 1},
      {"two holes side by side", {0, 0, 30, 10}, {{2, 2, 10, 6}, {16, 1, 10, 9}}, 7},
      {"overlapping holes", {0, 0, 30, 30}, {{5, 5, 10, 10}, {10, 10, 10, 10}, {0, 25, 30, 5}}, 8},
      {"a hole beside it", {0, 0, 10, 10}, {{20, 0, 5, 5}}, 1},
  };
  std::vector<Rect> parts;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Uncovered(c.box, c.holes, parts);
    std::set<std::pair<int, int>> seen;
    size_t counted = 0;
    for (const Rect& p : parts) {
      EXPECT_GT(p.width, 0);
      EXPECT_GT(p.height, 0);
      for (int y = static_cast<int>(p.y); y < p.yMax(); ++y)
        for (int x = static_cast<int>(p.x); x < p.xMax(); ++x) seen.insert({x, y}), ++counted;
    }
    EXPECT_EQ(seen, Expected(c.box, c.holes));
    EXPECT_EQ(counted, seen.size());  // no pixel drawn twice
    EXPECT_LE(parts.size(), c.mostParts);
  }
}

}  // namespace
