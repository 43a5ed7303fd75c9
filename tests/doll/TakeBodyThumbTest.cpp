// The body thumbnail tool on the manual clock: its own snapshot camera, the skin tint on every
// slot but the underwear at once, the picture half a second later on a clear background, and
// a new preview replacing the last.
#include "doll/TakeBodyThumb.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/ScratchDir.h"
#include "platform/anim/SkeletonData.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Camera.h"
#include "platform/render/PixelImage.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/storage/AssetLoader.h"
#include "platform/storage/Resources.h"
#include "support/ColorNear.h"
#include "support/TestEngine.h"

namespace {

using namespace engine;
using testing_support::Near;

// A body one unit wide and two high (feet at the origin), with underwear across its middle.
const char* kBody = R"({"name": "body",
  "bones": [{"name": "root"}],
  "slots": [
    {"name": "skin", "bone": "root", "attachment": {"picture": "white.png", "y": 100, "width": 100, "height": 200}},
    {"name": "dolot", "bone": "root", "attachment": {"picture": "white.png", "y": 50, "width": 100, "height": 40}}
  ]})";

class TakeBodyThumbTest : public ::testing::Test {
 protected:
  void SetUp() override {
    PixelImage white{16, 16, std::vector<std::uint8_t>(16 * 16 * 4, 255)};
    ASSERT_TRUE(SavePng(white, dir / "white.png"));
    std::ofstream(dir / "body.skel") << kBody;
    Resources::SetFolder(dir.path());
    AssetLoader::Clear();
    ASSERT_TRUE(renderer.ok());
    auto data = std::dynamic_pointer_cast<const SkeletonData>(AssetLoader::Load("body.skel"));
    ASSERT_TRUE(data);
    auto* bodyObject = SceneObject::Create("Body");
    bodyObject->transform().localPosition = {100, 0, 0};  // out of the screen camera's sight
    body = bodyObject->AddComponent<SkeletonAnimation>();
    body->Initialize(data);
    // 100 pixels a unit: a 90 × 290 picture at 100 pixels a unit shows pixel for pixel.
    auto* screen = SceneObject::Create("Camera")->AddComponent<Camera>();
    screen->orthographicSize = 4.8f;
    screen->backgroundColor = {0, 0, 1, 1};
    shown = SceneObject::Create("Shown")->AddComponent<SpriteRenderer>();
    thumb = SceneObject::Create("Thumb")->AddComponent<TakeBodyThumb>();
    thumb->_skeletonAnimation = body;
    thumb->skinColor = {1, 0.5f, 0, 1};
  }
  void TearDown() override {
    AssetLoader::Clear();
    Resources::SetFolder(PINAFORE_DEFAULT_ASSETS);
  }
  // The thumbnail's pixel (x, y) from its top-left, as drawn on the screen.
  Color Thumb(int x, int y) {
    shown->sprite = thumb->texture->sprite();
    renderer.Draw();
    return renderer.ReadPixels().At(270 - 45 + x, 480 - 145 + y);
  }

  testing_support::TestEngine test;
  ScratchDir dir;
  Renderer renderer{{540, 960}};
  SkeletonAnimation* body = nullptr;
  SpriteRenderer* shown = nullptr;
  TakeBodyThumb* thumb = nullptr;
};

TEST_F(TakeBodyThumbTest, TintsAtOnceAndPhotographsTheBodyHalfASecondLater) {
  test.Frames(1);
  EXPECT_TRUE(thumb->snapshotCamera);
  EXPECT_EQ(thumb->snapshotCamera->sceneObject().name(), "Snapshot Camera");
  const auto& slots = body->Skeleton()->slots();
  EXPECT_TRUE(Near(slots[0].color, {1, 0.5f, 0, 1}));
  EXPECT_TRUE(Near(slots[1].color, Color::White()));  // the underwear keeps its colour
  test.Seconds(0.4);
  EXPECT_FALSE(thumb->texture);
  test.Seconds(0.2);
  ASSERT_TRUE(thumb->texture);
  EXPECT_EQ(thumb->texture->width(), 90);
  EXPECT_EQ(thumb->texture->height(), 290);
  // One unit fills the 90 px width, so the two-unit body takes rows 55..235, feet down.
  EXPECT_TRUE(Near(Thumb(45, 100), {1, 0.5f, 0, 1}));
  EXPECT_TRUE(Near(Thumb(45, 190), Color::White()));
  EXPECT_TRUE(Near(Thumb(45, 20), {0, 0, 1, 1}));  // clear above her head: the screen shows through
  EXPECT_EQ(body->transform().localPosition.x, 100);
}

TEST_F(TakeBodyThumbTest, ANewPreviewReplacesTheLastOne) {
  test.Seconds(0.6);
  ASSERT_TRUE(thumb->texture);
  Sprite first = thumb->texture->sprite();
  thumb->skinColor = {0, 1, 0, 1};
  thumb->StartRoutine(thumb->UpdatePreview());
  test.Seconds(0.6);
  ASSERT_TRUE(thumb->texture);
  EXPECT_TRUE(Near(Thumb(45, 100), {0, 1, 0, 1}));
  EXPECT_FALSE(renderer.textures().Get(first.texture));  // the earlier picture was freed
}

TEST_F(TakeBodyThumbTest, WithoutABodyThereIsNoPicture) {
  thumb->_skeletonAnimation = {};
  test.Seconds(1);
  EXPECT_FALSE(thumb->texture);
}

}  // namespace
