// Rect maths of the UI: anchors, pivots, stretching, scale, the reference frame's fit into
// windows of several shapes, and the layout groups.
#include <gtest/gtest.h>

#include "platform/core/SceneObject.h"
#include "platform/render/ScreenMapping.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "support/TestEngine.h"

namespace engine {
// googletest finds PrintTo through argument-dependent lookup, so it has to sit in the namespace of
// Rect. With it a failed EXPECT_EQ prints the four numbers.
void PrintTo(const Rect& r, std::ostream* os) { *os << "{" << r.x << ", " << r.y << ", " << r.width << ", " << r.height << "}"; }
}  // namespace engine

namespace {

using namespace engine;

// Gives a root whose rect is the 1080 x 1920 reference frame; the expected numbers in these tests
// are worked out from that size. Callers construct their TestEngine first.
RectTransform* MakeCanvas() {
  RectTransform* rt = CreateUIObject("Canvas", nullptr);
  rt->sceneObject().AddComponent<Canvas>();
  return rt;
}

TEST(RectTransformTest, AnchorsPivotsAndStretch) {
  testing_support::TestEngine te;
  RectTransform* canvas = MakeCanvas();
  RectTransform* panel = CreateUIObject("Panel", &canvas->sceneObject());
  panel->Stretch();
  // With stretched anchors sizeDelta is added to the parent's size: 1080 - 100 = 980 and 1920 -
  // 200 = 1720. The centred pivot splits the difference evenly, which puts the corner at (50,
  // 100).
  panel->sizeDelta = {-100, -200};  // 50 / 100 px margins
  EXPECT_EQ(panel->WorldRect(), (Rect{50, 100, 980, 1720}));

  struct Case {
    Vector2 anchorMin, anchorMax, pivot, pos, size;
    Rect want;  // canvas space, y up
  } cases[] = {
      {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100}, {440, 910, 200, 100}},
      {{0, 1}, {0, 1}, {0, 1}, {10, -20}, {200, 100}, {60, 1700, 200, 100}},        // top-left corner
      {{1, 0}, {1, 0}, {1, 0}, {0, 0}, {200, 100}, {830, 100, 200, 100}},           // bottom-right
      {{0, 0}, {1, 0}, {0.5f, 0}, {0, 30}, {-40, 80}, {70, 130, 940, 80}},          // bottom bar, stretched
  };
  // The panel spans x 50 to 1030 and y 100 to 1820, y up. For the top-left case the anchor is (50,
  // 1820), the offset moves the pivot to (60, 1800), and a pivot at the top puts the lower edge at
  // 1800 - 100 = 1700. In the stretched case the width is 980 - 40 = 940, centred on x 540, so it
  // starts at 70.
  for (const Case& c : cases) {
    RectTransform* child = CreateUIObject("Child", &panel->sceneObject());
    child->anchorMin = c.anchorMin;
    child->anchorMax = c.anchorMax;
    child->pivot = c.pivot;
    child->anchoredPosition = c.pos;
    child->sizeDelta = c.size;
    EXPECT_EQ(child->WorldRect(), c.want) << c.anchorMin.x << "," << c.anchorMin.y;
  }
}

TEST(RectTransformTest, ScaleAppliesAboutThePivotDownTheTree) {
  testing_support::TestEngine te;
  RectTransform* canvas = MakeCanvas();
  RectTransform* box = CreateUIObject("Box", &canvas->sceneObject());
  box->sizeDelta = {200, 200};
  // Scale leaves the rect's own size alone and grows it about the pivot at (540, 960): 200 becomes
  // 400, from 340 to 740 across and 760 to 1160 up.
  box->transform().localScale = {2, 2, 1};
  RectTransform* child = CreateUIObject("Child", &box->sceneObject());
  // The child hangs on the box's scaled top-right corner, (740, 1160), and inherits the factor 2:
  // 50 becomes 100, centred there, so its rect starts at (690, 1110).
  child->SetAnchor({1, 1}, {50, 50});
  EXPECT_EQ(box->WorldRect(), (Rect{340, 760, 400, 400}));
  EXPECT_EQ(child->WorldRect(), (Rect{690, 1110, 100, 100}));
  // The driver taps reference coordinates: y measured from the top.
  EXPECT_EQ(child->ReferenceCenter(), (Vector2{740, 1920 - 1160}));
}

TEST(ScreenMappingTest, FitsTheReferenceFrameIntoWindows) {
  struct Case {
    int w, h;
    float scale, offX, offY;
  } cases[] = {
      {540, 960, 0.5f, 0, 0},       // same aspect
      {1080, 1920, 1, 0, 0},
      {800, 960, 0.5f, 130, 0},     // wider: bars left and right
      {540, 1200, 0.5f, 0, 120},    // taller: bars top and bottom
      {1920, 1080, 0.5625f, 656, 0},  // landscape
  };
  // The smaller of the two ratios wins, so the whole frame stays visible. For 800 x 960 they are
  // 0.74 and 0.5; at 0.5 the frame is 540 wide and (800 - 540) / 2 = 130 is left on each side. In
  // landscape the exact offset is 656.25, and the whole pixel 656 is expected.
  for (const Case& c : cases) {
    ScreenMapping m = ScreenMapping::Fit(c.w, c.h);
    EXPECT_FLOAT_EQ(m.scale, c.scale) << c.w << "x" << c.h;
    EXPECT_FLOAT_EQ(m.offsetX, c.offX) << c.w << "x" << c.h;
    EXPECT_FLOAT_EQ(m.offsetY, c.offY) << c.w << "x" << c.h;
    // The two conversions must undo each other, offsets included; the tolerance leaves room for
    // float rounding.
    Vector2 back = m.ScreenToReference(m.ReferenceToScreen({100, 1800}));
    EXPECT_NEAR(back.x, 100, 1e-3);
    EXPECT_NEAR(back.y, 1800, 1e-3);
  }
}

TEST(LayoutGroupTest, VerticalListFitsItsContentAndAligns) {
  testing_support::TestEngine te;
  RectTransform* canvas = MakeCanvas();
  RectTransform* list = CreateUIObject("List", &canvas->sceneObject());
  list->anchorMin = {0, 1};
  list->anchorMax = {1, 1};
  // The pivot on the top edge keeps that edge in place when fitToContent changes the height, so
  // the list grows downwards from 1920.
  list->pivot = {0.5f, 1};
  list->sizeDelta = {0, 0};
  auto* v = list->sceneObject().AddComponent<VerticalLayoutGroup>();
  v->padding = {10, 10, 20, 20};
  v->spacing = 5;
  v->childControlWidth = true;
  v->fitToContent = true;
  std::vector<RectTransform*> items;
  for (int i = 0; i < 3; ++i) {
    items.push_back(CreateUIObject("Item", &list->sceneObject()));
    items.back()->sizeDelta = {50, 100};
  }
  // Neither this inactive child nor the destroyed one below may take a row or a gap: the expected
  // height counts three items and two spacings, 350 in all.
  CreateUIObject("Hidden", &list->sceneObject())->sceneObject().SetActive(false);
  // A child destroyed this frame is gone from the list already (a list refilled in one frame).
  Destroy(&CreateUIObject("Destroyed", &list->sceneObject())->sceneObject());
  v->Apply();
  EXPECT_FLOAT_EQ(list->WorldRect().height, 20 + 100 * 3 + 5 * 2 + 20);
  // The controlled width replaces the item's 50 with 1080 - 10 - 10 = 1060. Item 0 ends 20 + 100 =
  // 120 below the top; item 2 ends at 20 + 3 * 100 + 2 * 5 = 330.
  EXPECT_EQ(items[0]->WorldRect(), (Rect{10, 1920 - 120, 1060, 100}));
  EXPECT_EQ(items[2]->WorldRect(), (Rect{10, 1920 - 330, 1060, 100}));
}

TEST(LayoutGroupTest, GridFillsRowsAndCentresTheBlock) {
  testing_support::TestEngine te;
  RectTransform* canvas = MakeCanvas();
  RectTransform* grid = CreateUIObject("Grid", &canvas->sceneObject());
  grid->SetAnchor({0.5f, 0.5f}, {1000, 1000});
  auto* g = grid->sceneObject().AddComponent<GridLayoutGroup>();
  g->cellSize = {300, 200};
  g->spacing = {20, 10};
  g->childAlignment = TextAnchor::UpperCenter;
  // Gaps count only between cells: three columns need 3 * 300 + 2 * 20 = 940, a fourth would need
  // 1260.
  EXPECT_EQ(g->ColumnsFor(1000), 3);
  std::vector<RectTransform*> cells;
  for (int i = 0; i < 4; ++i) cells.push_back(CreateUIObject("Cell", &grid->sceneObject()));
  g->Apply();
  // 3 columns: 940 wide, centred in 1000 → 30 px in from the grid's left edge (40).
  EXPECT_EQ(cells[0]->ReferenceRect(), (Rect{70, 460, 300, 200}));
  EXPECT_EQ(cells[2]->ReferenceRect(), (Rect{710, 460, 300, 200}));
  // The fourth cell starts a second row at 460 + 200 + 10 = 670. A row that is not full keeps the
  // block's left edge and is not centred by itself.
  EXPECT_EQ(cells[3]->ReferenceRect(), (Rect{70, 670, 300, 200}));
}

// A two-row strip: cells run down each column, then on to the next, and the strip's width
// grows with them (a scroll list's content).
TEST(LayoutGroupTest, GridWithRowsRunsSidewaysAndGrowsItsWidth) {
  testing_support::TestEngine te;
  RectTransform* canvas = MakeCanvas();
  RectTransform* strip = CreateUIObject("Strip", &canvas->sceneObject());
  strip->anchorMin = strip->anchorMax = {0, 0.5f};
  strip->pivot = {0, 0.5f};
  strip->sizeDelta = {0, 430};
  auto* g = strip->sceneObject().AddComponent<GridLayoutGroup>();
  g->cellSize = {200, 200};
  g->spacing = {10, 10};
  g->padding.left = g->padding.right = g->padding.top = g->padding.bottom = 10;
  // Fixing the rows makes the columns follow from the count: five cells in two rows need three
  // columns, the last one half full. The height of 430 is exactly 10 + 200 + 10 + 200 + 10.
  g->rows = 2;
  g->fitToContent = true;
  std::vector<RectTransform*> cells;
  for (int i = 0; i < 5; ++i) cells.push_back(CreateUIObject("Cell", &strip->sceneObject()));
  g->Apply();
  EXPECT_FLOAT_EQ(strip->WorldRect().width, 10 + 3 * 200 + 2 * 10 + 10);
  EXPECT_FLOAT_EQ(strip->WorldRect().height, 430);
  // The other cells are compared with the first, so these checks cover step and order alone.
  // WorldRect has y up, hence a cell further down has a smaller y, by 200 + 10.
  const Rect top = cells[0]->WorldRect();
  EXPECT_EQ(cells[1]->WorldRect(), (Rect{top.x, top.y - 210, 200, 200}));   // below the first
  EXPECT_EQ(cells[2]->WorldRect(), (Rect{top.x + 210, top.y, 200, 200}));   // the next column's top
  EXPECT_EQ(cells[4]->WorldRect(), (Rect{top.x + 420, top.y, 200, 200}));
}

}  // namespace
