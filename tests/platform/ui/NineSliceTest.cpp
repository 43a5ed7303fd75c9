// Sliced pictures and shapes: the nine-part maths, and what a rounded card and a sliced
// sprite look like on read-back pixels (corners cut away, edges and centre filled).
#include <gtest/gtest.h>

#include "platform/core/SceneObject.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/NineSlice.h"
#include "platform/ui/RectTransform.h"
#include "support/TestEngine.h"

namespace {

using namespace engine;

TEST(NineSliceTest, CornersKeepTheirSizeEdgesAndCentreStretch) {
  NineSliceResult s = NineSlice({10, 20, 300, 100}, {20, 10, 30, 40}, {0, 0, 1, 1}, {0.25f, 0.25f, 0.25f, 0.25f});
  ASSERT_EQ(s.count, 9);
  EXPECT_EQ(s.pieces[0].px, (Rect{10, 20, 20, 10}));     // top-left corner, its own size
  EXPECT_EQ(s.pieces[0].uv, (Rect{0, 0, 0.25f, 0.25f}));
  EXPECT_EQ(s.pieces[4].px, (Rect{30, 30, 250, 50}));    // the centre takes what is left
  EXPECT_EQ(s.pieces[4].uv, (Rect{0.25f, 0.25f, 0.5f, 0.5f}));
  EXPECT_EQ(s.pieces[8].px, (Rect{280, 80, 30, 40}));    // bottom-right corner
}

TEST(NineSliceTest, BordersThatDoNotFitShrinkInProportionAndEmptyPiecesGo) {
  // 60 px of side borders on a 30 px wide target: they shrink to 10 and 20.
  NineSliceResult s = NineSlice({0, 0, 30, 100}, {20, 0, 40, 0}, {0, 0, 1, 1}, {0.5f, 0, 0.5f, 0});
  ASSERT_EQ(s.count, 2);  // no top/bottom rows and no centre column
  EXPECT_EQ(s.pieces[0].px, (Rect{0, 0, 10, 100}));
  EXPECT_EQ(s.pieces[1].px, (Rect{10, 0, 20, 100}));
}

TEST(NineSliceTest, ShapeRadiusIsCappedAndTheFeatherSitsInside) {
  Image img;
  img.shape = Image::Shape::RoundedRect;
  img.cornerRadius = 500;
  EXPECT_FLOAT_EQ(img.ShapeIn({0, 0, 200, 100}, 1).radius, 50);
  img.softness = 20;
  Image::ShapeSize soft = img.ShapeIn({0, 0, 200, 100}, 0.5f);  // output at half scale
  EXPECT_FLOAT_EQ(soft.softness, 10);
  EXPECT_FLOAT_EQ(soft.radius, 40);
  img.shape = Image::Shape::Circle;
  img.softness = 0;
  EXPECT_FLOAT_EQ(img.ShapeIn({0, 0, 80, 120}, 1).radius, 40);
}

RectTransform* BoxAt(SceneObject* parent, Vector2 topLeft, Vector2 size) {
  RectTransform* rt = CreateUIObject("Box", parent);
  rt->SetAnchor({0, 1}, size);
  rt->pivot = {0, 1};
  rt->anchoredPosition = {topLeft.x, -topLeft.y};
  return rt;
}

TEST(NineSliceTest, RoundedCardAndCircleOnScreen) {
  testing_support::TestEngine te;
  Renderer r({540, 960});
  RectTransform* canvas = CreateUIObject("Canvas", nullptr);
  canvas->sceneObject().AddComponent<Canvas>();
  auto* card = BoxAt(&canvas->sceneObject(), {100, 100}, {600, 300})->sceneObject().AddComponent<Image>();
  card->shape = Image::Shape::RoundedRect;
  card->cornerRadius = 80;
  card->color = {1, 0, 0, 1};
  auto* dot = BoxAt(&canvas->sceneObject(), {100, 600}, {200, 200})->sceneObject().AddComponent<Image>();
  dot->shape = Image::Shape::Circle;
  dot->color = {0, 0, 1, 1};
  r.Draw();
  PixelImage f = r.ReadPixels();  // output = reference / 2
  EXPECT_LT(f.At(51, 51).r, 0.1f);    // the card's corner is cut away
  EXPECT_GT(f.At(70, 70).r, 0.9f);    // inside the rounding
  EXPECT_GT(f.At(200, 51).r, 0.9f);   // the top edge runs straight
  EXPECT_GT(f.At(200, 120).r, 0.9f);  // the centre is filled
  EXPECT_LT(f.At(52, 302).b, 0.1f);   // outside the circle, inside its square
  EXPECT_GT(f.At(100, 350).b, 0.9f);  // its middle
  EXPECT_GT(f.At(55, 350).b, 0.9f);   // its left edge at mid height
}

}  // namespace
