// The doll drawn headless in a known outfit and pose, compared with a stored picture, so a
// broken draw order, tint or bone transform shows. When the art changes on purpose, run
// with PINAFORE_UPDATE_PICTURES=1 to store the new picture, and look at it before committing.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "doll/DollFixture.h"
#include "platform/render/Camera.h"
#include "platform/render/PixelImage.h"
#include "platform/render/Renderer.h"

namespace {

const std::filesystem::path kStored = std::filesystem::path(PINAFORE_TEST_FIXTURES) / "doll" / "dressed_pose2.png";

class DollPictureTest : public doll_test::DollFixture {};

// The share of pixels whose channels differ by more than a rounding step or two.
double DifferentShare(const engine::PixelImage& a, const engine::PixelImage& b) {
  int different = 0;
  for (size_t i = 0; i < a.rgba.size(); i += 4)
    for (int c = 0; c < 3; ++c)
      if (std::abs(int(a.rgba[i + c]) - int(b.rgba[i + c])) > 12) {
        ++different;
        break;
      }
  return static_cast<double>(different) / (a.rgba.size() / 4);
}

}  // namespace

TEST_F(DollPictureTest, DressedDollInTheHandOnHipPoseLooksAsStored) {
  engine::Renderer renderer({270, 480});
  ASSERT_TRUE(renderer.ok());
  auto* camera = engine::SceneObject::Create("Camera")->AddComponent<engine::Camera>();
  camera->orthographicSize = 9.6f;
  camera->backgroundColor = {1, 0.9f, 0.94f, 1};
  doll->transform().localPosition = {0, -5, 0};

  DollData d = Dressed();
  d.hairFront.color = {0.55f, 0.37f, 0.28f, 1};  // hair is drawn light: the tint gives her cocoa brown
  d.tShirt.code = "TShirt_00002";
  d.tShirt.color = {1, 0.8f, 0.9f, 1};
  d.jacket.code = "Jacket_00001";
  d.shortSkirt.code = "ShortSkirt_00001";
  d.shoes.code = "Shoes_00001";
  d.hat.code = "Hat_00001";
  d.wings.code = "Wings_00001";
  doll->Init(d);
  test.Frames(1);  // skin on; the jacket's hand-on-hip pose, 1/60 s in
  ASSERT_EQ(doll->body->DollPose(), ::DollPose::pose2);

  engine::PixelImage shot = renderer.CaptureFrame();
  if (std::getenv("PINAFORE_UPDATE_PICTURES")) {
    std::filesystem::create_directories(kStored.parent_path());
    ASSERT_TRUE(engine::SavePng(shot, kStored));
  }
  auto stored = engine::LoadPng(kStored);
  ASSERT_TRUE(stored) << "no stored picture " << kStored << "; run with PINAFORE_UPDATE_PICTURES=1";
  ASSERT_EQ(stored->width, shot.width);
  ASSERT_EQ(stored->height, shot.height);
  EXPECT_LT(DifferentShare(shot, *stored), 0.002) << "save the shot with PINAFORE_UPDATE_PICTURES=1 and compare";
}
