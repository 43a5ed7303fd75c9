// The SDL renderer under SDL_VIDEODRIVER=offscreen: world sprites through a camera, sorting,
// letterboxing, read-back, render targets and PNG round trips, checked by reading pixels.
#include <gtest/gtest.h>

#include "../ScratchDir.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Camera.h"
#include "platform/render/PixelImage.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextureCache.h"
#include "support/TestEngine.h"

namespace {

using namespace engine;

PixelImage Solid(int w, int h, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
  PixelImage img{w, h, {}};
  for (int i = 0; i < w * h; ++i) img.rgba.insert(img.rgba.end(), {r, g, b, 255});
  return img;
}

bool Near(Color c, Color want) {
  return std::abs(c.r - want.r) < 0.03f && std::abs(c.g - want.g) < 0.03f && std::abs(c.b - want.b) < 0.03f;
}

class RendererTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(SavePng(Solid(100, 100, 255, 0, 0), dir / "red.png"));
    ASSERT_TRUE(SavePng(Solid(100, 100, 0, 0, 255), dir / "blue.png"));
    // Larger than the atlas takes: textures of their own.
    ASSERT_TRUE(SavePng(Solid(300, 300, 255, 0, 0), dir / "red-large.png"));
    ASSERT_TRUE(SavePng(Solid(300, 300, 0, 0, 255), dir / "blue-large.png"));
  }
  SpriteRenderer* AddSprite(const char* file, Vector3 pos, int order) {
    auto* o = SceneObject::Create(file);
    o->transform().localPosition = pos;
    auto* sr = o->AddComponent<SpriteRenderer>();
    sr->sprite = Sprite(dir / file);  // 100 px at 100 px a unit: one world unit
    if (sr->sprite.rect.width == 300) sr->sprite.pixelsPerUnit = 300;
    sr->sortingOrder = order;
    return sr;
  }
  Camera* AddCamera(float size) {
    auto* cam = SceneObject::Create("Camera")->AddComponent<Camera>();
    cam->orthographicSize = size;
    cam->backgroundColor = {0, 1, 0, 1};
    return cam;
  }
  ScratchDir dir;
  testing_support::TestEngine te;
};

TEST_F(RendererTest, DrawsSpritesThroughTheCameraInSortingOrder) {
  Renderer r({540, 960});
  ASSERT_TRUE(r.ok());
  AddCamera(1);  // two units high over 960 px: 480 px a unit
  AddSprite("blue.png", {0, 0, 0}, 1);
  AddSprite("red.png", {0.5f, 0, 0}, 0);  // lower order: under blue where they overlap
  r.Draw();
  PixelImage frame = r.ReadPixels();
  ASSERT_EQ(frame.width, 540);
  ASSERT_EQ(frame.height, 960);
  EXPECT_TRUE(Near(frame.At(270, 480), {0, 0, 1, 1}));  // centre: blue on top
  EXPECT_TRUE(Near(frame.At(530, 480), {1, 0, 0, 1}));  // right of blue: red
  EXPECT_TRUE(Near(frame.At(270, 100), {0, 1, 0, 1}));  // background
  EXPECT_EQ(r.stats().sprites, 2);
  AddSprite("red.png", {-0.5f, 0, 0}, 0);  // a second user of a loaded file
  r.Draw();
  EXPECT_EQ(r.textures().loadedCount(), 2);
}

TEST_F(RendererTest, EqualOrderFallsBackToDepthThenTreeOrder) {
  Renderer r({540, 960});
  AddCamera(1);
  AddSprite("red.png", {0, 0, -1}, 0);  // nearer: drawn last despite coming first
  AddSprite("blue.png", {0, 0, 0}, 0);
  r.Draw();
  EXPECT_TRUE(Near(r.ReadPixels().At(270, 480), {1, 0, 0, 1}));
  AddSprite("red.png", {0, 0, 0}, 0)->sceneObject().SetActive(false);
  AddSprite("blue.png", {0, 0, -1}, 0);  // same depth as the first red, later in the tree
  r.Draw();
  EXPECT_TRUE(Near(r.ReadPixels().At(270, 480), {0, 0, 1, 1}));
}

TEST_F(RendererTest, SpritesOfOneTextureAreDrawnTogetherWhereTheyDoNotOverlap) {
  Renderer r({540, 960});
  AddCamera(5);  // ten units high: 96 px a unit, a sprite is 96 px
  // A row of sprites apart from each other, alternating textures in tree order.
  for (int i = 0; i < 4; ++i) AddSprite(i % 2 ? "blue-large.png" : "red-large.png", {-1.95f + 1.3f * i, 3, 0}, 0);
  r.Draw();
  EXPECT_EQ(r.stats().sprites, 4);
  EXPECT_EQ(r.stats().textureChanges, 2) << "apart, all reds then all blues";
  // Red, blue over its right half, red over the blue's right half: nothing may move.
  AddSprite("red-large.png", {-1, -2, 0}, 0);
  AddSprite("blue-large.png", {-0.5f, -2, 0}, 0);
  AddSprite("red-large.png", {0, -2, 0}, 0);
  r.Draw();
  PixelImage frame = r.ReadPixels();
  const int y = 480 + 2 * 96;
  EXPECT_TRUE(Near(frame.At(270 - 96 - 30, y), {1, 0, 0, 1}));   // the first red alone
  EXPECT_TRUE(Near(frame.At(270 - 48 - 24, y), {0, 0, 1, 1}));   // blue over the first red
  EXPECT_TRUE(Near(frame.At(270 - 24, y), {1, 0, 0, 1}));        // the last red over the blue
  // The first red and the blue join their textures' runs; the last red must stay after the blue.
  EXPECT_EQ(r.stats().textureChanges, 3);
}

// Small pictures share an atlas page (one texture for the frame) yet draw as they would on
// their own: magnified, the white right edge of one stays white beside its blue neighbour
// on the page. A large picture keeps a texture of its own.
TEST_F(RendererTest, SmallPicturesShareAnAtlasPageAndDrawAsOnTheirOwn) {
  PixelImage framed = Solid(10, 10, 255, 0, 0);
  for (int y = 0; y < 10; ++y) framed.rgba[static_cast<size_t>(y * 10 + 9) * 4 + 1] = 255,
                               framed.rgba[static_cast<size_t>(y * 10 + 9) * 4 + 2] = 255;
  ASSERT_TRUE(SavePng(framed, dir / "framed.png"));
  Renderer r({540, 960});
  AddCamera(5);
  auto* big = AddSprite("framed.png", {-1, 0, 0}, 0);
  big->sprite.pixelsPerUnit = 2;  // 48 output pixels to a picture pixel
  big->sprite.pivot = {1, 0.5f};   // its right edge on x = -1
  AddSprite("blue.png", {1, 0, 0}, 0);
  AddSprite("red-large.png", {1, 3, 0}, 0);
  r.Draw();
  const Texture* framedTex = r.textures().Get(dir / "framed.png");
  const Texture* blueTex = r.textures().Get(dir / "blue.png");
  const Texture* largeTex = r.textures().Get(dir / "red-large.png");
  ASSERT_TRUE(framedTex && blueTex && largeTex);
  EXPECT_EQ(framedTex->sdl, blueTex->sdl);
  EXPECT_EQ(r.textures().atlasPageCount(), 1);
  EXPECT_NE(largeTex->sdl, framedTex->sdl);
  EXPECT_EQ(largeTex->sdlWidth, 300);
  EXPECT_EQ(r.stats().textureChanges, 2) << "the page, then the large picture";
  PixelImage frame = r.ReadPixels();
  const int edge = 270 - 96;  // x = -1 in output pixels
  EXPECT_TRUE(Near(frame.At(edge - 2, 480), {1, 1, 1, 1}));
  EXPECT_TRUE(Near(frame.At(edge - 48 * 3, 480), {1, 0, 0, 1}));
  EXPECT_TRUE(Near(frame.At(270 + 96, 480), {0, 0, 1, 1}));
}

TEST_F(RendererTest, LetterboxesAWideWindowAndReadsOnlyTheGame) {
  Renderer r({800, 960});
  AddCamera(1);
  r.Draw();
  EXPECT_FLOAT_EQ(r.mapping().scale, 0.5f);
  EXPECT_FLOAT_EQ(r.mapping().offsetX, 130);
  PixelImage frame = r.ReadPixels();
  EXPECT_EQ(frame.width, 540);
  EXPECT_TRUE(Near(frame.At(0, 0), {0, 1, 0, 1}));
}

// A backdrop that fills the view hides the clear and every sprite under it; a sprite out of
// view is not drawn; a tinted or turned backdrop hides nothing.
TEST_F(RendererTest, DrawsNothingUnderAnOpaqueBackdropNorOutOfView) {
  struct Case {
    const char* what;
    Color tint;
    float turn;  // degrees
    bool hides;
  };
  const Case cases[] = {
      {"opaque", {1, 1, 1, 1}, 0, true},
      {"see-through", {1, 1, 1, 0.9f}, 0, false},
      {"turned", {1, 1, 1, 1}, 1, false},
  };
  Renderer r({540, 960});
  AddCamera(1);  // 480 px a unit: 1.125 by 2 units in view
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SpriteRenderer* sprites[] = {AddSprite("red.png", {0, 0, 0}, 0),   // under the backdrop
                                 AddSprite("red.png", {5, 0, 0}, 2),   // far right, out of view
                                 AddSprite("blue-large.png", {0, 0, 0}, 1)};
    SpriteRenderer* backdrop = sprites[2];
    backdrop->transform().localScale = {3, 3, 1};  // 3 units a side: over the whole view
    backdrop->transform().localRotation = c.turn;
    backdrop->color = c.tint;
    r.Draw();
    EXPECT_EQ(r.stats().sprites, c.hides ? 1 : 2);
    if (c.hides) {
      EXPECT_NEAR(r.stats().shadedScreens, 1.0, 1e-3) << "no clear, no sprite under it";
      EXPECT_TRUE(Near(r.ReadPixels().At(270, 480), {0, 0, 1, 1}));
    }
    for (SpriteRenderer* s : sprites) Destroy(&s->sceneObject());
    te.Frames(1);
  }
}

TEST_F(RendererTest, RendersACameraIntoATargetAndRoundTripsPng) {
  Renderer r({540, 960});
  Camera* cam = AddCamera(1);
  AddSprite("red.png", {0, 0, 0}, 0);
  auto* blue = AddSprite("blue.png", {0.5f, 0.5f, 0}, 1);
  auto img = cam->RenderToTexture(200, 100, &blue->sceneObject());  // blue alone
  ASSERT_TRUE(img);
  EXPECT_TRUE(Near(img->At(100, 50), {0, 1, 0, 1}));  // red left out
  EXPECT_TRUE(Near(img->At(130, 20), {0, 0, 1, 1}));
  ASSERT_TRUE(SavePng(*img, dir / "shot.png"));
  auto back = LoadPng(dir / "shot.png");
  ASSERT_TRUE(back);
  EXPECT_EQ(back->width, 200);
  EXPECT_EQ(back->rgba, img->rgba);
}

TEST_F(RendererTest, NoRendererMeansComponentsWorkAndNothingRenders) {
  Camera* cam = AddCamera(5);
  EXPECT_FALSE(cam->RenderToTexture(10, 10));
  EXPECT_EQ(cam->WorldToReference({0, 0, 0}), (Vector2{540, 960}));
  Vector2 w = cam->ReferenceToWorld({540, 0});
  EXPECT_FLOAT_EQ(w.y, 5);
}

}  // namespace
