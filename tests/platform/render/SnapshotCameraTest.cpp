// The object snapshot kit under SDL_VIDEODRIVER=offscreen: one subtree alone on a clear
// background, framing by drawn box or by a fixed view, the pose for the shot put back, and
// the made texture drawn by a sprite until its owner frees it.
#include <gtest/gtest.h>

#include "../ScratchDir.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Camera.h"
#include "platform/render/PixelImage.h"
#include "platform/render/Renderer.h"
#include "platform/render/SnapshotCamera.h"
#include "platform/render/SpriteRenderer.h"
#include "support/ColorNear.h"
#include "support/TestEngine.h"

namespace {

using namespace engine;
using testing_support::Near;

PixelImage Solid(int w, int h, std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) {
  PixelImage img{w, h, {}};
  for (int i = 0; i < w * h; ++i) img.rgba.insert(img.rgba.end(), {r, g, b, a});
  return img;
}

class SnapshotCameraTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(SavePng(Solid(100, 100, 255, 0, 0, 255), dir / "red.png"));
    ASSERT_TRUE(SavePng(Solid(100, 100, 255, 0, 0, 128), dir / "glass.png"));  // half see-through red
    ASSERT_TRUE(SavePng(Solid(100, 100, 0, 0, 255, 255), dir / "blue.png"));
    ASSERT_TRUE(renderer.ok());
    snapshot = SnapshotCamera::MakeSnapshotCamera();
  }
  // 100 px at 100 px a unit: one world unit square.
  SpriteRenderer* AddSprite(const char* file, Vector3 pos, SceneObject* parent = nullptr) {
    auto* o = SceneObject::Create(file, parent);
    o->transform().localPosition = pos;
    auto* sr = o->AddComponent<SpriteRenderer>();
    sr->sprite = Sprite(dir / file);
    return sr;
  }
  ScratchDir dir;
  testing_support::TestEngine te;
  Renderer renderer{{540, 960}};
  SnapshotCamera* snapshot = nullptr;
};

TEST_F(SnapshotCameraTest, FitsTheSubtreeAloneOnAClearBackgroundWithItsOwnColours) {
  // A 2 × 1 object: a red square and a see-through one beside it, far from the origin; a blue
  // square elsewhere in the scene must not appear.
  auto* root = AddSprite("red.png", {40, 7, 0});
  AddSprite("glass.png", {1, 0, 0}, &root->sceneObject());
  AddSprite("blue.png", {40.5f, 7, -1});
  std::optional<PixelImage> img = snapshot->RenderObject(root->sceneObject(), {.width = 200, .height = 200});
  ASSERT_TRUE(img);
  ASSERT_EQ(img->width, 200);
  ASSERT_EQ(img->height, 200);
  // The 2 × 1 box fills the width: rows 50..150 are drawn, above and below stay clear.
  EXPECT_TRUE(Near(img->At(50, 100), {1, 0, 0, 1}));
  EXPECT_TRUE(Near(img->At(150, 100), {1, 0, 0, 128 / 255.0f}));  // red, not darkened by its coverage
  EXPECT_TRUE(Near(img->At(100, 20), Color::Clear()));
  EXPECT_TRUE(Near(img->At(100, 180), Color::Clear()));
}

TEST_F(SnapshotCameraTest, AFixedViewPlacesRotatesAndScalesTheObjectForTheShotOnly) {
  auto* square = AddSprite("red.png", {-30, 3, 0});
  square->transform().localRotation = 10;
  square->transform().localScale = {0.5f, 0.5f, 1};
  // Four units over 200 px: 50 px a unit. Twice as large (two units) and one unit right.
  SnapshotCamera::Shot shot{.position = {1, 0, 1}, .rotation = 0, .scale = {2, 2, 1},
                            .width = 200, .height = 200, .viewHeight = 4};
  std::optional<PixelImage> img = snapshot->RenderObject(square->sceneObject(), shot);
  ASSERT_TRUE(img);
  EXPECT_TRUE(Near(img->At(105, 100), {1, 0, 0, 1}));   // left edge at 100
  EXPECT_TRUE(Near(img->At(195, 55), {1, 0, 0, 1}));    // unrotated: the corner is filled
  EXPECT_TRUE(Near(img->At(95, 100), Color::Clear()));
  EXPECT_EQ(square->transform().localRotation, 10);
  EXPECT_EQ(square->transform().localScale.x, 0.5f);
  EXPECT_EQ(square->transform().localPosition.x, -30);
}

TEST_F(SnapshotCameraTest, ATextureDrawsUntilItsOwnerFreesIt) {
  auto* subject = AddSprite("red.png", {20, 0, 0});
  auto* screen = SceneObject::Create("Camera")->AddComponent<Camera>();
  screen->orthographicSize = 1;
  screen->backgroundColor = {0, 1, 0, 1};
  auto* shown = SceneObject::Create("Shown")->AddComponent<SpriteRenderer>();
  {
    std::optional<SnapshotTexture> texture = snapshot->TakeObjectSnapshot(subject->sceneObject(), {.width = 100, .height = 100});
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->width(), 100);
    shown->sprite = texture->sprite();  // one world unit at the screen camera's centre
    renderer.Draw();
    EXPECT_TRUE(Near(renderer.ReadPixels().At(270, 480), {1, 0, 0, 1}));
    SnapshotTexture moved = std::move(*texture);  // the owner may move; the picture stays
    texture.reset();
    renderer.Draw();
    EXPECT_TRUE(Near(renderer.ReadPixels().At(270, 480), {1, 0, 0, 1}));
  }
  renderer.Draw();
  EXPECT_TRUE(Near(renderer.ReadPixels().At(270, 480), {0, 1, 0, 1}));  // freed: nothing drawn, no file looked for
  EXPECT_FALSE(renderer.textures().Get(shown->sprite.texture));
}

TEST_F(SnapshotCameraTest, NothingForAnInactiveObjectOrOneThatDrawsNothing) {
  auto* hidden = AddSprite("red.png", {0, 0, 0});
  hidden->sceneObject().SetActive(false);
  EXPECT_FALSE(snapshot->RenderObject(hidden->sceneObject(), {}));
  auto* empty = SceneObject::Create("Empty");
  EXPECT_FALSE(snapshot->TakeObjectSnapshot(*empty, {}));
  // The snapshot camera never draws a frame of its own.
  EXPECT_EQ(Camera::main(), nullptr);
}

}  // namespace
