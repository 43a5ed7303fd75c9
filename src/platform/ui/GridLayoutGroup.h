// Places children in cells of cellSize, left to right then top to bottom, `columns` a row
// (0: as many as fit the inner width, at least one). Children take the cell size. With
// `rows` set the grid runs sideways instead: top to bottom, then the next column, `rows` a
// column (a strip that scrolls sideways), and fitToContent grows its width.
//   grid->cellSize = {300, 300}; grid->spacing = {20, 20}; grid->columns = 3;
#pragma once

#include "platform/ui/LayoutGroup.h"

namespace engine {

class GridLayoutGroup : public LayoutGroup {
 public:
  Vector2 cellSize{100, 100};
  Vector2 spacing;
  int columns = 0;
  int rows = 0;

  /// Columns used for an inner width.
  int ColumnsFor(float innerWidth) const;

 protected:
  bool GrowsSideways() const override { return rows > 0; }
  Vector2 Arrange(const std::vector<RectTransform*>& children, Vector2 inner) override;
};

}  // namespace engine
