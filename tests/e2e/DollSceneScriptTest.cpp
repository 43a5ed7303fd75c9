// The real `pinafore` binary, headless, on the Doll scene: the wardrobe buttons dress the doll
// through the save data, taps on the stage's halves step the pose, and the screenshot shows
// the dressed doll on the stage.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "platform/render/PixelImage.h"
#include "support/PinaforeRun.h"

namespace {

using testing_support::PinaforeFolder;
using testing_support::PinaforeRun;

TEST(DollSceneScript, WardrobeDressesTheDollAndTapsStepThePose) {
  PinaforeFolder folder;
  PinaforeRun run = folder.Run(R"script(frames 2
screenshot bare.png
# seed 3 draws the pose the new doll starts in
expect-text Canvas/Pose "idle_pose3"
tap-at 900 900
frames 1
expect-text Canvas/Pose "idle_pose4"
tap-at 100 900
frames 1
expect-text Canvas/Pose "idle_pose3"
# the first T-shirt asks for the hand-on-hip pose and keeps it
tap Canvas/Wardrobe/BtnTShirt
frames 2
expect-text Canvas/Pose "idle_pose2 (TShirt_00001)"
tap-at 900 900
frames 1
expect-text Canvas/Pose "idle_pose2 (TShirt_00001)"
screenshot doll.png
log
)script",
                               "--scene Doll --seed 3");
  ASSERT_EQ(run.code, 0) << run.out << run.err;
  EXPECT_NE(run.out.find("PostNotification: OnTShirtDataChanged"), std::string::npos);
  auto bare = engine::LoadPng(folder.path() / "bare.png");
  auto dressed = engine::LoadPng(folder.path() / "doll.png");
  ASSERT_TRUE(bare && dressed);
  // The doll's chest, 1152 reference pixels down the middle, now shows the T-shirt.
  int x = bare->width / 2, y = bare->height * 1152 / 1920;
  engine::Color before = bare->At(x, y), after = dressed->At(x, y);
  float change = std::abs(before.r - after.r) + std::abs(before.g - after.g) + std::abs(before.b - after.b);
  EXPECT_GT(change, 0.15f) << "the chest looks the same dressed and bare";
}

}  // namespace
