/*
 * Sizes and positions the child rects of vertical, horizontal and grid groups. Apply runs the
 * subclass's Arrange twice: first with no offset to learn the block's size, from which the group
 * may resize itself, then with the offset that the alignment asks for. Arrange works in distances
 * from the block's top-left corner, y down, and Place adds padding and offset and turns them into
 * anchored positions.
 */
#include "platform/ui/LayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "platform/core/SceneObject.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/VerticalLayoutGroup.h"

namespace engine {

namespace {
// The anchors count row by row, three to a row: 5 gives 5 % 3 = 2, so 1 (right), and 5 / 3 = 1, so
// .5 (middle).
float AlignX(TextAnchor a) { return static_cast<int>(a) % 3 * 0.5f; }  // 0 left, .5 centre, 1 right
float AlignY(TextAnchor a) { return static_cast<int>(a) / 3 * 0.5f; }  // 0 top, .5 middle, 1 bottom
}  // namespace

std::vector<RectTransform*> LayoutGroup::LaidOutChildren() const {
  std::vector<RectTransform*> out;
  for (SceneObject* c : sceneObject().Children())
    if (c->activeSelf() && !c->IsDestroyed())
      if (auto* rt = c->GetComponent<RectTransform>()) out.push_back(rt);
  return out;
}

void LayoutGroup::Place(RectTransform& child, Vector2 topLeft, Vector2 size) const {
  child.anchorMin = child.anchorMax = {0, 1};
  child.sizeDelta = size;
  // From the parent's top-left corner (the anchor) to the child's pivot, y up.
  float left = padding.left + blockOffset_.x + topLeft.x;
  float top = padding.top + blockOffset_.y + topLeft.y;
  // With left 10, top 20, a size of 100 x 40 and a centred pivot this gives (60, -40).
  child.anchoredPosition = {left + child.pivot.x * size.x, -(top + (1 - child.pivot.y) * size.y)};
}

void LayoutGroup::Apply() {
  auto* self = sceneObject().GetComponent<RectTransform>();
  if (!self) return;
  auto children = LaidOutChildren();
  Vector2 size = self->Size();
  Vector2 inner{size.x - padding.left - padding.right, size.y - padding.top - padding.bottom};
  // Measure first (positions do not matter yet), then align the block and place for real.
  blockOffset_ = {};
  Vector2 block = Arrange(children, inner);
  if (fitToContent) {
    Vector2 want{block.x + padding.left + padding.right, block.y + padding.top + padding.bottom};
    // If size.y is 100 and sizeDelta.y is -20, the anchors give 120; to reach 300, sizeDelta.y
    // becomes 180.
    Vector2 span = size - self->sizeDelta;  // the anchors' share of the size
    if (GrowsSideways())
      self->sizeDelta.x = want.x - span.x;
    else
      self->sizeDelta.y = want.y - span.y;
    size = self->Size();
    inner = {size.x - padding.left - padding.right, size.y - padding.top - padding.bottom};
  }
  // A block larger than the inner area gives a negative offset: 300 in 200, centred, starts at -50
  // and overhangs both sides alike.
  blockOffset_ = {(inner.x - block.x) * AlignX(childAlignment), (inner.y - block.y) * AlignY(childAlignment)};
  Arrange(children, inner);
}

Vector2 VerticalLayoutGroup::Arrange(const std::vector<RectTransform*>& children, Vector2 inner) {
  float y = 0, width = 0;
  for (size_t i = 0; i < children.size(); ++i) {
    RectTransform& c = *children[i];
    // Read before Place moves the anchors together, so a stretched child keeps the size it had.
    Vector2 s = c.Size();
    if (childControlWidth) s.x = inner.x;
    Place(c, {0, y}, s);
    width = std::max(width, s.x);
    y += s.y + (i + 1 < children.size() ? spacing : 0);
  }
  // Children narrower than the block still line up by the alignment.
  if (!childControlWidth)
    for (RectTransform* c : children) c->anchoredPosition.x += (width - c->Size().x) * AlignX(childAlignment);
  return {width, y};
}

Vector2 HorizontalLayoutGroup::Arrange(const std::vector<RectTransform*>& children, Vector2 inner) {
  float x = 0, height = 0;
  for (size_t i = 0; i < children.size(); ++i) {
    RectTransform& c = *children[i];
    Vector2 s = c.Size();
    if (childControlHeight) s.y = inner.y;
    Place(c, {x, 0}, s);
    height = std::max(height, s.y);
    x += s.x + (i + 1 < children.size() ? spacing : 0);
  }
  if (!childControlHeight)
    for (RectTransform* c : children) c->anchoredPosition.y -= (height - c->Size().y) * AlignY(childAlignment);
  return {x, height};
}

int GridLayoutGroup::ColumnsFor(float innerWidth) const {
  if (columns > 0) return columns;
  // n cells have n - 1 gaps, so one more spacing is added to the width: 320 with cells of 100 and
  // spacing 10 gives 330 / 110 = 3.
  int fit = static_cast<int>(std::floor((innerWidth + spacing.x) / (cellSize.x + spacing.x)));
  return std::max(fit, 1);
}

Vector2 GridLayoutGroup::Arrange(const std::vector<RectTransform*>& children, Vector2 inner) {
  if (rows > 0) {
    const int n = static_cast<int>(children.size());
    for (int i = 0; i < n; ++i)
      Place(*children[i], {(i / rows) * (cellSize.x + spacing.x), (i % rows) * (cellSize.y + spacing.y)}, cellSize);
    if (n == 0) return {};
    // Rounded up: 5 children at 2 rows need 3 columns. A single child counts one row, not two, in
    // the height.
    const int cols = (n + rows - 1) / rows, usedRows = std::min(rows, n);
    return {cols * cellSize.x + (cols - 1) * spacing.x, usedRows * cellSize.y + (usedRows - 1) * spacing.y};
  }
  int cols = ColumnsFor(inner.x);
  int n = static_cast<int>(children.size());
  int usedCols = std::min(cols, n);
  int rows = (n + cols - 1) / cols;
  for (int i = 0; i < n; ++i)
    Place(*children[i], {(i % cols) * (cellSize.x + spacing.x), (i / cols) * (cellSize.y + spacing.y)}, cellSize);
  // With no children the formula below would give minus one spacing instead of zero.
  if (n == 0) return {};
  return {usedCols * cellSize.x + (usedCols - 1) * spacing.x, rows * cellSize.y + (rows - 1) * spacing.y};
}

}  // namespace engine
