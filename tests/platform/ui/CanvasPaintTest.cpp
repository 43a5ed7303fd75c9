// What the canvases look like on read-back pixels: colour rectangles and sprites, filled
// bars, mask clipping, canvas sorting order, canvas-group alpha, letterboxed windows; and
// the pure-logic image maths (aspect fit, native size); what is not drawn because nothing of
// it could be seen (under an opaque full-screen picture, or wholly transparent).
#include <gtest/gtest.h>

#include <functional>

#include "../ScratchDir.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/storage/AssetLoader.h"
#include "platform/storage/Resources.h"
#include "platform/storage/SpriteAsset.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "support/TestEngine.h"

namespace {

using namespace engine;

// Compares red, green and blue but not alpha. The default tolerance is about 7 steps of 255,
// enough for rounding in blending and read-back.
bool Near(Color c, Color want, float tol = 0.03f) {
  return std::abs(c.r - want.r) < tol && std::abs(c.g - want.g) < tol && std::abs(c.b - want.b) < tol;
}

// Makes a root object without a parent. Its sortingOrder, not its place in the tree, decides which
// canvas is drawn on top.
RectTransform* MakeCanvas(int order) {
  RectTransform* rt = CreateUIObject("Canvas", nullptr);
  rt->sceneObject().AddComponent<Canvas>()->sortingOrder = order;
  return rt;
}

// Takes reference pixels with y pointing down from the parent's top-left corner. The anchor and
// pivot both sit in that corner, and y is negated because UI positions point up: {0, 600} becomes
// {0, -600}.
Image* Box(SceneObject* parent, Vector2 topLeft, Vector2 size, Color color) {
  RectTransform* rt = CreateUIObject("Box", parent);
  rt->SetAnchor({0, 1}, size);
  rt->pivot = {0, 1};
  rt->anchoredPosition = {topLeft.x, -topLeft.y};
  auto* img = rt->sceneObject().AddComponent<Image>();
  img->color = color;
  return img;
}

const Color kRed{1, 0, 0, 1}, kBlue{0, 0, 1, 1}, kGreen{0, 1, 0, 1}, kBlack = Color::Black();

TEST(CanvasPaintTest, RectsFillsMasksOrderAndAlpha) {
  testing_support::TestEngine te;
  Renderer r({540, 960});
  RectTransform* top = MakeCanvas(5);
  RectTransform* bottom = MakeCanvas(0);  // later in the tree but lower order: drawn first
  Box(&bottom->sceneObject(), {0, 0}, {1080, 400}, kRed);
  Box(&top->sceneObject(), {0, 0}, {200, 200}, kBlue);  // over the red band
  Image* bar = Box(&top->sceneObject(), {0, 600}, {1000, 100}, kGreen);
  bar->type = Image::Type::Filled;
  // A quarter of 1000 is 250 reference pixels, or 125 in the output. The samples at x 100 and 300
  // therefore fall on either side of the fill's end.
  bar->fillAmount = 0.25f;
  Image* view = Box(&top->sceneObject(), {0, 800}, {400, 200}, kBlack);
  view->sceneObject().AddComponent<Mask>();
  // Placed relative to the view, so it starts at (200, 900) on the canvas. The mask ends at x 400
  // and y 1000, leaving a visible patch of x 100..200, y 450..500 in the output.
  Box(&view->sceneObject(), {200, 100}, {800, 800}, kRed);  // overflows the view
  Image* faded = Box(&top->sceneObject(), {600, 1200}, {400, 400}, kBlue);
  faded->sceneObject().AddComponent<CanvasGroup>()->alpha = 0.5f;

  r.Draw();
  PixelImage f = r.ReadPixels();  // half scale: output = reference / 2
  EXPECT_TRUE(Near(f.At(50, 50), kBlue));
  EXPECT_TRUE(Near(f.At(300, 50), kRed));
  EXPECT_TRUE(Near(f.At(100, 325), kGreen));   // within the first quarter of the bar
  EXPECT_TRUE(Near(f.At(300, 325), kBlack));  // beyond it: nothing drawn (black frame)
  EXPECT_TRUE(Near(f.At(150, 475), kRed));     // overflow inside the mask
  EXPECT_TRUE(Near(f.At(150, 560), kBlack));   // below the mask: clipped
  EXPECT_TRUE(Near(f.At(250, 475), kBlack));   // right of the mask: clipped
  // Blue at alpha 0.5 over the black frame gives half blue.
  EXPECT_TRUE(Near(f.At(400, 700), {0, 0, 0.5f, 1}));
  // One graphic for each of the six boxes, including the mask's own image; the two canvases add
  // none.
  EXPECT_EQ(r.stats().graphics, 6);
}

TEST(CanvasPaintTest, LetterboxedWindowKeepsTheReferenceLayout) {
  testing_support::TestEngine te;
  Renderer r({700, 960});  // wider than 9:16: 80 px bars left and right
  RectTransform* canvas = MakeCanvas(0);
  Box(&canvas->sceneObject(), {0, 0}, {1080, 1920}, kBlue);
  Box(&canvas->sceneObject(), {1000, 1840}, {80, 80}, kRed);  // bottom-right corner
  r.Draw();
  // The height sets the scale, 960 / 1920 = 0.5, so the layout is 540 wide and (700 - 540) / 2 =
  // 80 remains on each side.
  EXPECT_FLOAT_EQ(r.mapping().offsetX, 80);
  PixelImage f = r.ReadPixels();
  // The pixels read back cover the layout without the bars, so (0, 0) is its own corner. The
  // sample at (538, 958) is reference point (1076, 1916), inside the red box.
  ASSERT_EQ(f.width, 540);
  EXPECT_TRUE(Near(f.At(538, 958), kRed));
  EXPECT_TRUE(Near(f.At(0, 0), kBlue));
}

TEST(CanvasPaintTest, DrawsTheSheetCellTheAssetLoaderNames) {
  testing_support::TestEngine te;
  Resources::SetFolder(PINAFORE_TEST_ASSETS);
  // The cast gives null both when nothing was loaded and when the asset is not a sprite, so the
  // ASSERT below covers both.
  auto cell = std::dynamic_pointer_cast<const SpriteAsset>(AssetLoader::Load("sprites/ui/emojis.png", "emoji_2"));
  ASSERT_TRUE(cell);
  auto png = LoadPng(cell->file());
  ASSERT_TRUE(png);
  Renderer r({1080, 1920});  // scale 1, so output pixels are reference pixels
  RectTransform* canvas = MakeCanvas(0);
  Image* img = Box(&canvas->sceneObject(), {0, 0}, {256, 256}, Color::White());
  img->sprite = Sprite(*cell);
  // Needs the sprite to be set first, as that is where the size comes from. The box starts at 256,
  // so reaching 128 shows that the call changed it.
  img->SetNativeSize();
  EXPECT_EQ(img->sceneObject().GetComponent<RectTransform>()->Size(), (Vector2{128, 128}));
  r.Draw();
  PixelImage f = r.ReadPixels();
  const PixelRect& region = cell->region();
  int matched = 0;
  // Samples a 16 by 16 grid, at 4, 12 and so on up to 124, which avoids the outer edge of the
  // cell.
  for (int y = 4; y < 128; y += 8)
    for (int x = 4; x < 128; x += 8) {
      // The expected colour is read from the whole sheet, so the cell's own offset is added to the
      // sample position.
      Color want = png->At(region.x + x, region.y + y);
      if (want.a < 0.99f) continue;  // edges blend with the black frame
      matched += Near(f.At(x, y), want, 0.05f);
      EXPECT_TRUE(Near(f.At(x, y), want, 0.05f)) << x << "," << y;
    }
  // Transparent samples are skipped, so without this count a blank or wrong cell could pass with
  // nothing compared.
  EXPECT_GT(matched, 20);
}

PixelImage Solid(int w, int h, std::uint8_t alpha = 255) {
  PixelImage img{w, h, {}};
  for (int i = 0; i < w * h; ++i) img.rgba.insert(img.rgba.end(), {200, 180, 160, alpha});
  return img;
}

bool Near(double a, double b) { return std::abs(a - b) < 0.002; }

// A world sprite one unit across (480 output pixels at 540 × 960), a small box on a low canvas,
// then on a higher canvas the page under test (in a holder filling the frame) and a small
// white box over it.
struct OverdrawScene {
  explicit OverdrawScene(const std::filesystem::path& dir) {
    auto* cam = SceneObject::Create("Camera")->AddComponent<Camera>();
    cam->orthographicSize = 1;
    cam->backgroundColor = kGreen;
    auto* sprite = SceneObject::Create("Sprite")->AddComponent<SpriteRenderer>();
    sprite->sprite = Sprite(dir / "opaque.png", {}, {0.5f, 0.5f}, 64);
    Box(&MakeCanvas(0)->sceneObject(), {0, 0}, {200, 200}, kBlue);
    RectTransform* top = MakeCanvas(1);
    holder = CreateUIObject("Holder", &top->sceneObject());
    holder->Stretch();
    page = Box(&holder->sceneObject(), {0, 0}, {1080, 1920}, {0.5f, 0.5f, 0.5f, 1});
    Box(&top->sceneObject(), {880, 1720}, {200, 200}, Color::White());
  }
  testing_support::TestEngine te;
  Renderer r{{540, 960}};
  RectTransform* holder = nullptr;
  Image* page = nullptr;
  // Output pixels in frames: the clear, the world sprite, a small box.
  static constexpr double kWhole = 1, kSprite = 480.0 * 480 / (540 * 960), kBox = 100.0 * 100 / (540 * 960);
};

class OverdrawTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(SavePng(Solid(64, 64), dir / "opaque.png"));
    PixelImage holed = Solid(64, 64);
    holed.rgba[4 * (10 * 64 + 10) + 3] = 254;  // one pixel lets light through
    ASSERT_TRUE(SavePng(holed, dir / "holed.png"));
  }
  ScratchDir dir;
};

TEST_F(OverdrawTest, NothingUnderAnOpaqueFullScreenPictureIsDrawn) {
  struct Case {
    const char* what;
    std::function<void(Image&, RectTransform&)> make;
    bool covers;
    Color seen = {};  // in the middle, when it covers
    bool spriteUnder = false;  // the world sprite lies under the page's opaque part all the same
  };
  const Case cases[] = {
      {"an opaque colour", [](Image&, RectTransform&) {}, true, {0.5f, 0.5f, 0.5f, 1}},
      {"an opaque picture", [this](Image& i, RectTransform&) { i.sprite = Sprite(dir / "opaque.png"); }, true,
       {0.39f, 0.35f, 0.31f, 1}},  // the grey tint over the picture
      {"a picture with one clear pixel", [this](Image& i, RectTransform&) { i.sprite = Sprite(dir / "holed.png"); },
       false},
      {"a picture not loaded", [this](Image& i, RectTransform&) { i.sprite = Sprite(dir / "missing.png"); }, false},
      {"a half transparent colour", [](Image& i, RectTransform&) { i.color.a = 0.5f; }, false},
      {"a group at 0.99", [](Image&, RectTransform& h) { h.sceneObject().AddComponent<CanvasGroup>()->alpha = 0.99f; },
       false},
      {"a rounded card", [](Image& i, RectTransform&) { i.shape = Image::Shape::RoundedRect; }, false, {}, true},
      {"a frame a row short", [](Image& i, RectTransform&) { i.sceneObject().GetComponent<RectTransform>()->sizeDelta.y = 1918; },
       false, {}, true},
      {"inside a smaller mask",
       [](Image&, RectTransform& h) {
         h.sceneObject().AddComponent<Mask>()->showMaskGraphic = false;
         h.sceneObject().AddComponent<Image>();
         h.SetAnchor({0.5f, 0.5f}, {1000, 1920});
       },
       false, {}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    OverdrawScene scene(dir.path());
    Renderer& r = scene.r;
    c.make(*scene.page, *scene.holder);
    r.Draw();
    PixelImage f = r.ReadPixels();
    EXPECT_EQ(r.stats().sprites, c.covers || c.spriteUnder ? 0 : 1);
    EXPECT_TRUE(Near(f.At(530, 950), Color::White()));  // the box over the page is drawn either way
    if (c.covers) {
      EXPECT_TRUE(Near(f.At(270, 480), c.seen));
      EXPECT_EQ(r.stats().graphics, 2);  // the low canvas's box is not drawn
      EXPECT_TRUE(Near(r.stats().shadedScreens, scene.kWhole + scene.kBox)) << r.stats().shadedScreens;
    } else {
      EXPECT_GT(r.stats().shadedScreens, scene.kWhole + scene.kSprite + scene.kBox);
    }
  }
}

// A rounded card over part of the frame: the world and the pictures under its inside are
// drawn only around it, and the frame looks as it would with everything drawn.
TEST_F(OverdrawTest, UnderAnOpaqueCardOnlyWhatShowsAroundItIsDrawn) {
  OverdrawScene scene(dir.path());
  Renderer& r = scene.r;
  Image* card = scene.page;  // 400 x 600 output pixels at (70, 180): over most of the sprite
  card->shape = Image::Shape::RoundedRect;
  auto* rect = card->sceneObject().GetComponent<RectTransform>();
  rect->sizeDelta = {800, 1200};
  rect->anchoredPosition = {140, -360};
  Box(&MakeCanvas(0)->sceneObject(), {300, 800}, {400, 400}, kRed);  // wholly under the card
  r.Draw();
  PixelImage f = r.ReadPixels();
  EXPECT_TRUE(Near(f.At(45, 480), {0.78f, 0.71f, 0.63f, 1}));  // the sprite beside the card
  EXPECT_TRUE(Near(f.At(270, 480), {0.5f, 0.5f, 0.5f, 1}));                   // the card
  EXPECT_TRUE(Near(f.At(71, 181), kGreen));  // the card's round corner shows the background
  EXPECT_TRUE(Near(f.At(85, 195), {0.5f, 0.5f, 0.5f, 1}));
  // The card's inside starts 13 pixels in from each edge (its 12-pixel corners and a pixel
  // more): 374 of the sprite's 480 columns are under it, all its rows.
  const double spriteUnder = 374.0 * 480;
  EXPECT_TRUE(Near(r.stats().shadedScreens, scene.kWhole + scene.kSprite - spriteUnder / (540 * 960) +
                                                400.0 * 600 / (540 * 960) + 2 * scene.kBox))
      << r.stats().shadedScreens;
  EXPECT_EQ(r.stats().sprites, 1);
  EXPECT_EQ(r.stats().graphics, 3) << "the red box under the card is not drawn";
}

// Two cards that between them cover the sprite (each only part of it) and a box under their
// seam: nothing under either card is drawn, the seam's column of the box still is.
TEST_F(OverdrawTest, UnderSeveralCardsNothingTheyPaintOverIsDrawn) {
  OverdrawScene scene(dir.path());
  Renderer& r = scene.r;
  auto* left = scene.page->sceneObject().GetComponent<RectTransform>();
  left->sizeDelta = {540, 1920};  // output columns 0-269
  Box(&scene.holder->sceneObject(), {542, 0}, {538, 1920}, {0.5f, 0.5f, 0.5f, 1});  // columns 271-539
  Box(&MakeCanvas(0)->sceneObject(), {500, 800}, {80, 80}, kRed);  // columns 250-289, under both and the seam
  r.Draw();
  PixelImage f = r.ReadPixels();
  EXPECT_EQ(r.stats().sprites, 1) << "the sprite shows through the seam";
  EXPECT_TRUE(Near(f.At(270, 420), kRed));
  EXPECT_TRUE(Near(f.At(270, 300), {0.78f, 0.71f, 0.63f, 1}));
  EXPECT_TRUE(Near(f.At(100, 480), {0.5f, 0.5f, 0.5f, 1}));
  EXPECT_TRUE(Near(f.At(400, 480), {0.5f, 0.5f, 0.5f, 1}));
  // The clear, both cards, the white box, the sprite's and the red box's one column.
  const double column = 480.0 / (540 * 960), redColumn = 40.0 / (540 * 960);
  EXPECT_TRUE(Near(r.stats().shadedScreens, 2 * scene.kWhole - 960.0 / (540 * 960) + scene.kBox + column + redColumn))
      << r.stats().shadedScreens;
}

TEST_F(OverdrawTest, WhollyTransparentPicturesAndGroupsAreNotDrawn) {
  OverdrawScene scene(dir.path());
  Renderer& r = scene.r;
  scene.page->color.a = 0;
  Image* flash = Box(&scene.holder->sceneObject(), {0, 0}, {1080, 1920}, Color::White());
  flash->sceneObject().AddComponent<CanvasGroup>()->alpha = 0.001f;
  r.Draw();
  EXPECT_EQ(r.stats().graphics, 2);  // the two small boxes
  EXPECT_EQ(r.stats().sprites, 1);
  EXPECT_TRUE(Near(r.stats().shadedScreens, scene.kWhole + scene.kSprite + 2 * scene.kBox)) << r.stats().shadedScreens;
  EXPECT_TRUE(Near(r.ReadPixels().At(270, 480), {0.78f, 0.71f, 0.63f, 1}));
}

TEST(ImageTest, AspectFitAndNativeSize) {
  testing_support::TestEngine te;
  ScratchDir dir;
  PixelImage png{200, 100, std::vector<std::uint8_t>(200 * 100 * 4, 255)};
  ASSERT_TRUE(SavePng(png, dir / "wide.png"));
  RectTransform* canvas = MakeCanvas(0);
  RectTransform* rt = CreateUIObject("Pic", &canvas->sceneObject());
  auto* img = rt->sceneObject().AddComponent<Image>();
  img->sprite = Sprite(dir / "wide.png");  // size read from the PNG header
  img->SetNativeSize();
  EXPECT_EQ(rt->Size(), (Vector2{200, 100}));
  img->preserveAspect = true;
  // The scale is the smaller of 400 / 200 and 400 / 100, so 2. The picture becomes 400 by 200,
  // centred with (400 - 200) / 2 = 100 above it.
  EXPECT_EQ(img->LayoutIn({0, 0, 400, 400}).drawn, (Rect{0, 100, 400, 200}));
  img->type = Image::Type::Filled;
  img->fillAmount = 0.5f;
  img->fillOrigin = Image::FillOrigin::Right;
  Image::Layout l = img->LayoutIn({0, 0, 400, 400});
  // The fill cuts the fitted picture, not the full box: the right half of x 0..400 starts at 200.
  // The sprite is cut by the same fraction, so it is cropped and not squeezed.
  EXPECT_EQ(l.drawn, (Rect{200, 100, 200, 200}));
  EXPECT_EQ(l.spriteFraction, (Rect{0.5f, 0, 0.5f, 1}));
}

TEST(SliderTest, PressJumpsDragFollowsAndVisualsTrackTheValue) {
  testing_support::TestEngine te;
  RectTransform* canvas = MakeCanvas(0);
  RectTransform* track = CreateUIObject("Slider", &canvas->sceneObject());
  track->SetAnchor({0.5f, 0.5f}, {800, 60});  // x 140..940
  RectTransform* fill = CreateUIObject("Fill", &track->sceneObject());
  auto* slider = track->sceneObject().AddComponent<Slider>();
  slider->fillRect = fill;
  std::vector<float> seen;
  slider->onValueChanged.AddListener([&](float v) { seen.push_back(v); });
  PointerEventData e;
  e.position = {340, 960};
  // A press sets the value without any drag: (340 - 140) / 800 = 0.25.
  slider->OnPointerDown(e);
  EXPECT_FLOAT_EQ(slider->value(), 0.25f);
  // Far beyond the track's right end at 940, so the value is clamped to 1.
  e.position = {2000, 960};
  slider->OnDrag(e);
  EXPECT_FLOAT_EQ(slider->value(), 1);
  slider->SetValue(1);  // no change, no event
  EXPECT_EQ(seen, (std::vector<float>{0.25f, 1}));
  slider->SetValueWithoutNotify(0.5f);
  // Half of the 800 wide track. The fill follows at once, as no frame runs between the change and
  // this check.
  EXPECT_EQ(fill->WorldRect().width, 400);
}

}  // namespace
