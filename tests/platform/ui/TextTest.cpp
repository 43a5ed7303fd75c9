// Labels: rich-text parsing, the rasterised texture cache, and where text lands on screen
// (crisp at the output scale, aligned in its rect), checked on read-back pixels.
#include <gtest/gtest.h>

#include "../ScratchDir.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasPainter.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextRasterizer.h"
#include "support/TestEngine.h"

namespace {

using namespace engine;

// Checks labels at two levels: markup turned into coloured and bold runs, and the pixels that a
// real draw leaves. The fixture draws one label over a dark background at half the reference size.
// InkBox then finds the bright pixels of the read-back picture, so position, wrapping and
// alignment are judged by their bounding box. The cache test counts rasterisations instead of
// looking at pixels.
const Color kWhite = Color::White();
const Color kRed{1, 0, 0, 1};

TEST(RichTextTest, ParsesColourAndBoldTags) {
  struct Case {
    const char* markup;
    std::vector<TextRun> want;
  } cases[] = {
      {"plain", {{"plain", kWhite, false}}},
      {"a<color=#FF0000>b</color>c", {{"a", kWhite}, {"b", kRed}, {"c", kWhite}}},
      {"<color=#FF000080>half</color>", {{"half", {1, 0, 0, 128 / 255.0f}}}},
      {"<b>x<color=#FF0000>y</color></b>z", {{"x", kWhite, true}, {"y", kRed, true}, {"z", kWhite}}},
      {"<color=#FF0000>open", {{"open", kRed}}},                           // unclosed runs to the end
      {"1 < 2 <i>x</i>", {{"1 < 2 <i>x</i>", kWhite}}},                     // not ours: literal
      {"<color=#GG0000>x</color>", {{"<color=#GG0000>x</color>", kWhite}}},  // bad colour: literal
      {"a</color>b", {{"a</color>b", kWhite}}},                             // stray close: literal
  };
  // Whole lists are compared, so the splitting matters as well: text with a tag that is not
  // understood must come back as one run, not in pieces. Runs without a third value are not bold.
  // An eight-digit colour carries alpha last, 80 in hex being 128 of 255.
  for (const Case& c : cases) EXPECT_EQ(RichText::Parse(c.markup, kWhite), c.want) << c.markup;
  EXPECT_EQ(RichText::Strip("Win <color=#FF0000>100</color> <b>hearts</b>"), "Win 100 hearts");
}

class TextRenderTest : public ::testing::Test {
 protected:
  // Members are built in declaration order, so the engine exists before the renderer and outlives
  // it. The objects made in this body need the engine as well.
  TextRenderTest() : renderer({540, 960}) {
    RectTransform* canvas = CreateUIObject("Canvas", nullptr);
    canvas->sceneObject().AddComponent<Canvas>();
    RectTransform* bg = CreateUIObject("Bg", &canvas->sceneObject());
    bg->Stretch();
    bg->sceneObject().AddComponent<Image>()->color = {0.1f, 0.1f, 0.2f, 1};
    rt = CreateUIObject("Label", &canvas->sceneObject());
    rt->SetAnchor({0.5f, 0.5f}, {800, 300});
    label = rt->sceneObject().AddComponent<Text>();
    label->fontSize = 64;
    label->alignment = TextAnchor::MiddleCenter;
  }
  // Bounding box (output pixels) of pixels clearly brighter than the background.
  static Rect InkBox(const PixelImage& img) {
    // The box starts inside out, so the first bright pixel sets all four sides. A right edge still
    // at -1 means no ink was found, and the result is an empty rect.
    int x0 = img.width, y0 = img.height, x1 = -1, y1 = -1;
    for (int y = 0; y < img.height; ++y)
      for (int x = 0; x < img.width; ++x)
        if (img.At(x, y).r > 0.5f || img.At(x, y).g > 0.5f) {
          x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
        }
    if (x1 < 0) return {};
    // The edges are inclusive pixel indices, so the size needs the extra 1: ink in columns 5 to 7
    // is 3 wide.
    return {static_cast<float>(x0), static_cast<float>(y0), static_cast<float>(x1 - x0 + 1), static_cast<float>(y1 - y0 + 1)};
  }
  testing_support::TestEngine te;
  Renderer renderer;
  RectTransform* rt;
  Text* label;
  ScratchDir dir;
};

TEST_F(TextRenderTest, RasterisesOnceUntilSomethingShownChanges) {
  label->text = "Hearts <color=#FF3366>12</color>";
  // The test compares with a starting count, so it does not depend on what the counter held
  // before.
  int before = engine::CanvasText(renderer).rasterizations();
  renderer.Draw();
  renderer.Draw();
  // Two draws cost one rasterisation, and the two colours of the label share it.
  EXPECT_EQ(engine::CanvasText(renderer).rasterizations(), before + 1);
  rt->anchoredPosition = {0, 300};  // moving is not a change of the texture
  renderer.Draw();
  EXPECT_EQ(engine::CanvasText(renderer).rasterizations(), before + 1);
  struct Change {
    const char* what;
    std::function<void()> apply;
  } changes[] = {
      {"text", [&] { label->text = "Hearts 13"; }},
      {"size", [&] { label->fontSize = 50; }},
      {"colour", [&] { label->color = kRed; }},
      {"width", [&] { rt->sizeDelta.x = 300; }},
  };
  int expected = before + 1;
  for (auto& c : changes) {
    c.apply();
    renderer.Draw();
    // gtest evaluates the arguments of EXPECT_EQ once, so the increment inside the macro counts
    // once per change.
    EXPECT_EQ(engine::CanvasText(renderer).rasterizations(), ++expected) << c.what;
  }
}

TEST_F(TextRenderTest, TextIsCentredInItsRectAndWrapsToItsWidth) {
  label->text = "Pinafore <color=#FF3366>dress-up</color>";
  label->wrap = false;
  renderer.Draw();
  PixelImage frame = renderer.ReadPixels();
  SavePng(frame, dir / "text.png");
  Rect ink = InkBox(frame);
  // 64 reference px at half scale: glyphs about 23 output px tall for capitals, centred at (270, 480).
  EXPECT_NEAR(ink.center().x, 270, 4);
  EXPECT_NEAR(ink.center().y, 480, 6);
  EXPECT_GT(ink.height, 18);
  EXPECT_LT(ink.height, 40);
  // Samples 3 px inside the right edge, to land on the last letter instead of its soft rim.
  EXPECT_GT(frame.At(static_cast<int>(ink.xMax()) - 3, static_cast<int>(ink.center().y)).r, 0.6f);  // pink tail
  float oneLine = ink.height;

  label->wrap = true;
  rt->sizeDelta.x = 420;  // "Pinafore" and "dress-up" no longer fit together
  renderer.Draw();
  Rect wrapped = InkBox(renderer.ReadPixels());
  EXPECT_GT(wrapped.height, oneLine * 1.6f);
  // The rect is 420 reference px wide, which is 210 output px; one more is allowed for the
  // inclusive edge.
  EXPECT_LE(wrapped.width, 210 + 1);
  // With the variable set, the wrapped picture is also written to the path it holds, to look at by
  // eye.
  if (const char* keep = std::getenv("PINAFORE_KEEP_PNG")) SavePng(renderer.ReadPixels(), keep);
}

TEST_F(TextRenderTest, AnchorsPlaceTextInTheCornersOfItsRect) {
  // A capital and a letter with a descender put ink near both the top and the bottom of the line.
  label->text = "Ag";
  label->wrap = false;
  struct Case {
    TextAnchor anchor;
    float wantX, wantY;  // which side the ink touches: 0 low, 1 high, output px of the rect
  } cases[] = {{TextAnchor::UpperLeft, 0, 0}, {TextAnchor::LowerRight, 1, 1}};
  // 800 by 300 at half scale is 400 by 150, centred in 540 by 960: (540 - 400) / 2 = 70 and (960 -
  // 150) / 2 = 405.
  Rect box{70, 405, 400, 150};  // the rect in output pixels
  for (const Case& c : cases) {
    label->alignment = c.anchor;
    renderer.Draw();
    Rect ink = InkBox(renderer.ReadPixels());
    if (c.wantX == 0) EXPECT_NEAR(ink.x, box.x, 6); else EXPECT_NEAR(ink.xMax(), box.xMax(), 6);
    // The vertical tolerance is wider because a line's height includes room above and below the
    // glyphs.
    if (c.wantY == 0) EXPECT_NEAR(ink.y, box.y, 12); else EXPECT_NEAR(ink.yMax(), box.yMax(), 12);
  }
}

}  // namespace
