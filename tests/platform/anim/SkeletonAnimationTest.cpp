// A skeleton drawn by its component: quads in the bone's place through the camera, tinted by
// the skeleton and slot colours, one draw call per run of one texture, none out of view, and
// sorted with the sprite renderers.
#include "platform/anim/SkeletonAnimation.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/ScratchDir.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Camera.h"
#include "platform/render/PixelImage.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/storage/AssetLoader.h"
#include "platform/storage/Resources.h"
#include "support/TestEngine.h"

namespace {

using namespace engine;

PixelImage Solid(int w, int h, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
  PixelImage img{w, h, {}};
  for (int i = 0; i < w * h; ++i) img.rgba.insert(img.rgba.end(), {r, g, b, 255});
  return img;
}

// Three slots: two on the red picture, then one on the blue; the arm is turned a quarter.
const char* kTemplate = R"({"name": "three",
  "bones": [{"name": "root"}, {"name": "arm", "parent": "root", "x": 100, "rotation": 90}],
  "slots": [
    {"name": "a", "bone": "root", "attachment": {"picture": "red.png", "width": 100, "height": 100}},
    {"name": "b", "bone": "arm", "attachment": {"picture": "red.png", "x": 100, "width": 20, "height": 20}},
    {"name": "c", "bone": "root", "color": "#80808080", "attachment": {"picture": "blue.png", "width": 10, "height": 10}}
  ]})";

class SkeletonAnimationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(SavePng(Solid(16, 16, 255, 0, 0), dir / "red.png"));
    // Wider than the atlas takes: a texture of its own, where the red's run of draws ends.
    ASSERT_TRUE(SavePng(Solid(300, 16, 0, 0, 255), dir / "blue.png"));
    std::ofstream(dir / "three.skel") << kTemplate;
    Resources::SetFolder(dir.path());
    AssetLoader::Clear();
    camera = SceneObject::Create("Camera")->AddComponent<Camera>();
    camera->orthographicSize = 4.8f;  // 9.6 units on 960 pixels: 100 pixels a unit
    camera->backgroundColor = Color::Black();
    auto data = std::dynamic_pointer_cast<const SkeletonData>(AssetLoader::Load("three.skel"));
    ASSERT_TRUE(data);
    skeleton = SceneObject::Create("Skeleton")->AddComponent<SkeletonAnimation>();
    skeleton->Initialize(data);
  }
  void TearDown() override {
    AssetLoader::Clear();
    Resources::SetFolder(PINAFORE_DEFAULT_ASSETS);
  }

  testing_support::TestEngine test;
  ScratchDir dir;
  Renderer renderer{{540, 960}};
  Camera* camera = nullptr;
  SkeletonAnimation* skeleton = nullptr;
};

}  // namespace

TEST_F(SkeletonAnimationTest, QuadsFollowTheBonesAndBatchByTextureRun) {
  ASSERT_TRUE(renderer.ok());
  const ScreenMapping& m = renderer.mapping();
  Camera::View view = camera->ViewOn(m.Viewport().height, m.Viewport().center());
  skeleton->Skeleton()->color = {1, 1, 1, 0.5f};
  skeleton->BuildGeometry(renderer.textures(), view);

  ASSERT_EQ(skeleton->batches().size(), 2u);  // red, red | blue
  EXPECT_EQ(skeleton->batches()[0].vertexCount, 8);
  EXPECT_EQ(skeleton->batches()[1].vertexCount, 4);
  // Slot b: 100 px along the turned arm from (100, 0), so at (100, 100) skeleton pixels,
  // one world unit right of and above the centre: 100 output pixels at 540×960.
  const auto& v = skeleton->vertices();
  float cx = (v[4].position.x + v[6].position.x) / 2, cy = (v[4].position.y + v[6].position.y) / 2;
  EXPECT_NEAR(cx, m.Viewport().center().x + 100, 0.01f);
  EXPECT_NEAR(cy, m.Viewport().center().y - 100, 0.01f);
  // Skeleton colour times slot colour.
  EXPECT_EQ(v[8].r, 128);
  EXPECT_EQ(v[8].a, 64);
  EXPECT_EQ(v[0].a, 128);

  renderer.Draw();
  EXPECT_EQ(renderer.stats().drawCalls, 2);
}

TEST_F(SkeletonAnimationTest, ASkeletonOutOfViewIsNotDrawnOneHalfInViewIs) {
  ASSERT_TRUE(renderer.ok());
  struct Case {
    float x;
    int drawCalls;
  };
  // The view is 2.7 units each side of the centre; the skeleton reaches 0.5 left and 1.1 right.
  for (Case c : {Case{0, 2}, Case{-3.7f, 2}, Case{-3.9f, 0}, Case{3.1f, 2}, Case{3.3f, 0}}) {
    SCOPED_TRACE(c.x);
    skeleton->transform().localPosition = {c.x, 0, 0};
    renderer.Draw();
    EXPECT_EQ(renderer.stats().drawCalls, c.drawCalls);
  }
}

TEST_F(SkeletonAnimationTest, SkeletonsAreSortedWithSprites) {
  ASSERT_TRUE(renderer.ok());
  auto* sprite = SceneObject::Create("Sprite")->AddComponent<SpriteRenderer>();
  sprite->sprite = Sprite(dir / "blue.png", {}, {0.5f, 0.5f}, 16);  // one world unit
  Vector2 centre = renderer.mapping().Viewport().center();
  auto atCentre = [&] {
    PixelImage shot = renderer.CaptureFrame();
    return shot.At(static_cast<int>(centre.x), static_cast<int>(centre.y) + 10);
  };
  skeleton->sortingOrder = 1;
  EXPECT_GT(atCentre().r, 0.9f);  // the red square over the sprite
  skeleton->sortingOrder = -1;
  EXPECT_GT(atCentre().b, 0.9f);
}
