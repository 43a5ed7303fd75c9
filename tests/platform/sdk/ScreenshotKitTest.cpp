// The screenshot kit's desktop share: where the pictures folder is, and copying a capture
// there without replacing anything; the capture names; captures end once their files are
// written, in order, never two under one name.
#include "platform/sdk/ScreenshotKit.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <vector>
#include <string>

#include "platform/ScratchDir.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Camera.h"
#include "platform/render/PictureWriter.h"
#include "platform/render/PixelImage.h"
#include "platform/render/Renderer.h"
#include "platform/storage/DataFolder.h"
#include "support/ScopedEnv.h"
#include "support/TestEngine.h"

namespace {

namespace fs = std::filesystem;
using engine::sdk::PicturesFolder;
using engine::sdk::ShareFile;

using testing_support::ScopedEnv;

TEST(ScreenshotKitTest, ThePicturesFolderComesFromAbsolutePathsOnly) {
  struct Case {
    std::optional<std::string> xdg, home;
    std::optional<fs::path> want;
  };
  const Case cases[] = {
      {"/srv/pics", "/home/ann", fs::path("/srv/pics")},
      {"pics", "/home/ann", fs::path("/home/ann/Pictures")},  // a relative folder would land anywhere
      {"", "/home/ann", fs::path("/home/ann/Pictures")},
      {std::nullopt, "relative/home", std::nullopt},
      {std::nullopt, std::nullopt, std::nullopt},
  };
  for (const Case& c : cases) {
    ScopedEnv xdg("XDG_PICTURES_DIR", c.xdg), home("HOME", c.home);
    EXPECT_EQ(PicturesFolder(), c.want) << c.xdg.value_or("(unset)") << " / " << c.home.value_or("(unset)");
  }
}

TEST(ScreenshotKitTest, SharingCopiesIntoTheFolderItMakesAndNeverReplacesAPicture) {
  ScratchDir dir;
  std::ofstream(dir / "Pinafore-01-02-2027-10-11-12.png") << "first";
  ScopedEnv xdg("XDG_PICTURES_DIR", (dir / "deep" / "pics").string());
  auto first = ShareFile(dir / "Pinafore-01-02-2027-10-11-12.png");
  ASSERT_TRUE(first.ok) << first.problem;
  EXPECT_EQ(first.where, dir / "deep" / "pics" / "Pinafore-01-02-2027-10-11-12.png");
  auto second = ShareFile(dir / "Pinafore-01-02-2027-10-11-12.png");
  ASSERT_TRUE(second.ok) << second.problem;
  EXPECT_EQ(second.where, dir / "deep" / "pics" / "Pinafore-01-02-2027-10-11-12 (2).png");
  EXPECT_TRUE(fs::exists(first.where));
  auto missing = ShareFile(dir / "gone.png");
  EXPECT_FALSE(missing.ok);
  EXPECT_FALSE(missing.problem.empty());
  // Shown to the player under the share button: a long path would run past the words' card.
  EXPECT_EQ(missing.problem.find(dir.path().string()), std::string::npos) << missing.problem;

  ScopedEnv noXdg("XDG_PICTURES_DIR", std::nullopt), noHome("HOME", std::nullopt);
  auto nowhere = ShareFile(dir / "Pinafore-01-02-2027-10-11-12.png");
  EXPECT_FALSE(nowhere.ok);
  EXPECT_FALSE(nowhere.problem.empty());
}

TEST(ScreenshotKitTest, CapturesAreNamedByTheirLocalTime) {
  testing_support::TestEngine test;
  auto* capturer = engine::SceneObject::Create("Panel")->AddComponent<engine::sdk::ScreenshotCapturer>();
  std::tm local{};
  local.tm_mday = 3, local.tm_mon = 0, local.tm_year = 127, local.tm_hour = 9, local.tm_min = 5, local.tm_sec = 7;
  EXPECT_EQ(capturer->CaptureName(local), "Pinafore-03-01-2027-09-05-07.png");
}

// Frames stepped without waiting for the writer: the first file may still be on its way when
// the second photo is named.
TEST(ScreenshotKitTest, CapturesOfOneSecondEndInOrderUnderNamesOfTheirOwn) {
  ScratchDir dir;
  testing_support::TestEngine test;
  engine::Renderer renderer{{54, 96}};
  engine::DataFolder::SetMain(engine::DataFolder::Open(dir / "data"));
  engine::SceneObject::Create("Main Camera")->AddComponent<engine::Camera>();
  auto* capturer = engine::SceneObject::Create("Panel")->AddComponent<engine::sdk::ScreenshotCapturer>();
  capturer->width = 54, capturer->height = 96;
  std::vector<fs::path> ended;
  capturer->AddCaptureEnded([&ended](const engine::sdk::CaptureResult& r) {
    EXPECT_TRUE(r.ok && engine::LoadPng(r.file)) << "ends with its file complete";
    ended.push_back(r.file);
  });
  capturer->Capture();
  test.engine().Step(1);
  EXPECT_TRUE(capturer->capturing());
  capturer->Capture();
  test.engine().Step(1);
  engine::PictureWriter::Main().WaitIdle();
  test.engine().Step(1);
  ASSERT_EQ(ended.size(), 2u);
  EXPECT_NE(ended[0], ended[1]);
  EXPECT_EQ(ended, capturer->captures());
  EXPECT_FALSE(capturer->capturing());
}

}  // namespace
