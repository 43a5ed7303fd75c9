// The home screen's camera panel on the manual clock: sliding in and out (toggles ignored while
// it moves), the banner giving way to the MREC, shots confirmed 0.7 s later and not repeated
// meanwhile, sharing the next capture into the pictures folder (once however often share is
// pressed), the tutorial's checkpoints, and leaving the room mid-slide.
#include "screens/PanelScreenShot.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/ScratchDir.h"
#include "platform/anim/FeedbackPlayer.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/sdk/Sdk.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Prefs.h"
#include "screens/UIHome.h"
#include "services/firebase/FirebaseManager.h"
#include "support/FakeServiceSdks.h"
#include "support/ScopedEnv.h"
#include "support/TestEngine.h"
#include "startup/TouchManager.h"

namespace {

namespace fs = std::filesystem;
using namespace engine;

class PanelScreenShotTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Prefs::SetMain(Prefs::InMemory());
    DataFolder::SetMain(DataFolder::Open(dir / "data"));
    auto fake = std::make_unique<testing_support::FakeAnalytics>();
    analytics = fake.get();
    sdk::SetAnalytics(std::move(fake));
    Kova::Firebase::FirebaseManager::IsInitialized = true;
    SceneObject::Create("Main Camera")->AddComponent<Camera>();
    home = SceneObject::Create("UIHome")->AddComponent<UIHome>();
    auto* object = SceneObject::Create("PanelScreenShot", &home->sceneObject());
    object->transform().localPosition = {0, -10, 0};  // built closed, as in the game
    panel = object->AddComponent<PanelScreenShot>();
    slide = object->AddComponent<FeedbackPlayer>();
    slide->Add(PositionFeedback(*object, {0, -10, 0}, {0, 0, 0}, {.duration = 0.35}));
    panel->feedbackPlayer = slide;
    panel->uiHome = home;
    capturer = object->AddComponent<sdk::ScreenshotCapturer>();
    capturer->width = 54, capturer->height = 96;
    panel->screenshotCapturer = capturer;
    words = SceneObject::Create("Confirmation", object)->AddComponent<FeedbackPlayer>();
    words->Add(ScaleFeedback(words->sceneObject(), {0, 0, 1}, {1, 1, 1}, {.duration = 0.2}));
    panel->showTextFeedbacks = words;
    panel->confirmationText = SceneObject::Create("Text", object)->AddComponent<Text>();
    test.Frames(1);
  }
  void TearDown() override {
    Kova::Firebase::FirebaseManager::IsInitialized = false;
    sdk::SetAnalytics(nullptr);
    DataFolder::SetMain(DataFolder::Open(fs::temp_directory_path() / "pinafore-test-unused"));
  }
  int Count(const std::string& event) const {
    int n = 0;
    for (const auto& name : analytics->EventNames()) n += name == event;
    return n;
  }
  int Files(const fs::path& folder) const {
    std::error_code ec;
    int n = 0;
    for (auto it = fs::directory_iterator(folder, ec); !ec && it != fs::directory_iterator(); ++it) ++n;
    return n;
  }

  ScratchDir dir;
  testing_support::TestEngine test;
  Renderer renderer{{540, 960}};
  testing_support::FakeAnalytics* analytics = nullptr;
  UIHome* home = nullptr;
  PanelScreenShot* panel = nullptr;
  FeedbackPlayer* slide = nullptr;
  FeedbackPlayer* words = nullptr;
  sdk::ScreenshotCapturer* capturer = nullptr;
};

TEST_F(PanelScreenShotTest, SlidesInAndOutIgnoringTogglesWhileItMoves) {
  panel->ShowScreenshotUI();
  EXPECT_TRUE(panel->_onPlaying);
  EXPECT_FALSE(home->showBanner);
  panel->ShowScreenshotUI();  // moving: ignored
  panel->HideScreenshotUI();
  EXPECT_FALSE(home->showBanner);
  test.Seconds(0.4);
  EXPECT_FALSE(panel->_onPlaying);
  EXPECT_EQ(panel->sceneObject().transform().localPosition.y, 0);
  panel->ShowScreenshotUI();  // open already: the camera button does not close it
  EXPECT_FALSE(panel->_onPlaying);
  panel->HideScreenshotUI();
  EXPECT_TRUE(home->showBanner);
  test.Seconds(0.4);
  EXPECT_EQ(panel->sceneObject().transform().localPosition.y, -10);
  EXPECT_EQ(Count("share_open"), 1);
  // The tutorial's camera steps were not done: each toggle reported its checkpoint once.
  EXPECT_EQ(Count("checkpoint_01_01"), 1);
  EXPECT_EQ(Count("checkpoint_01_03"), 1);

  Prefs::Main().SetString(TouchManager::StepKey(7), "done");
  Prefs::Main().SetString(TouchManager::StepKey(9), "done");
  panel->ShowScreenshotUI();
  test.Seconds(0.4);
  panel->HideScreenshotUI();
  test.Seconds(0.4);
  EXPECT_EQ(Count("share_open"), 2);
  EXPECT_EQ(Count("checkpoint_01_01"), 1);
  EXPECT_EQ(Count("checkpoint_01_03"), 1);
}

TEST_F(PanelScreenShotTest, AShotIsConfirmedLaterAndNotRepeatedMeanwhile) {
  panel->TakeScreenshot();
  panel->TakeScreenshot();
  test.Frames(1);
  EXPECT_EQ(Files(dir / "data" / "Captures"), 1);
  EXPECT_FALSE(words->IsPlaying());
  test.Seconds(0.5);
  panel->TakeScreenshot();  // still being confirmed
  test.Seconds(0.3);
  EXPECT_TRUE(words->IsPlaying());
  EXPECT_FALSE(panel->isShoting);
  EXPECT_EQ(panel->confirmationText->text, PanelScreenShot::ShotText);
  EXPECT_EQ(Count("checkpoint_01_02"), 1);
  EXPECT_EQ(Files(dir / "data" / "Captures"), 1);
}

TEST_F(PanelScreenShotTest, ShareCopiesTheNextCaptureIntoThePicturesFolder) {
  testing_support::ScopedEnv pictures("XDG_PICTURES_DIR", (dir / "pics").string());
  testing_support::ScopedEnv home("HOME", dir.path().string());
  panel->ShareAScreenshot();
  test.Frames(2);  // the photo, then its file written
  ASSERT_EQ(Files(dir / "pics"), 1);
  const fs::path copy = *fs::directory_iterator(dir / "pics");
  EXPECT_EQ(copy.filename(), capturer->captures().back().filename());
  EXPECT_EQ(panel->confirmationText->text, "Copied to your pictures:\n~/pics\n" + copy.filename().string());
  EXPECT_EQ(Count("share_social"), 1);

  // Pressed while a plain shot is being confirmed: no capture of its own; the next one is shared.
  test.Seconds(1);
  panel->TakeScreenshot();
  test.Frames(2);
  panel->ShareAScreenshot();
  test.Frames(2);
  EXPECT_EQ(Files(dir / "pics"), 1);
  test.Seconds(1);
  panel->TakeScreenshot();
  test.Frames(2);
  EXPECT_EQ(Files(dir / "pics"), 2);
  EXPECT_EQ(Count("share_social"), 2);
  // Each share handler went with its capture: a plain shot shares nothing.
  test.Seconds(1);
  panel->TakeScreenshot();
  test.Frames(2);
  EXPECT_EQ(Files(dir / "pics"), 2);
}

// The confirmation's folder line fits on one line: the home folder as "~", a long folder cut
// from the front.
TEST_F(PanelScreenShotTest, TheSharedFolderIsShownOnOneLine) {
  testing_support::ScopedEnv home("HOME", dir.path().string());
  struct Case {
    fs::path folder;
    std::string shown;
  };
  const Case cases[] = {
      {dir.path(), "~"},
      {dir / "Pictures", "~/Pictures"},
      {dir / "a" / "dolls-pictures" / "winter-holidays", "~/a/dolls-pictures/winter-holidays"},
      {dir / "abc" / "dolls-pictures" / "winter-holidays", "…bc/dolls-pictures/winter-holidays"},
      {dir / "é-photos-from-the-winter-holidays", "…-photos-from-the-winter-holidays"},  // never half a letter
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.folder.string());
    testing_support::ScopedEnv pictures("XDG_PICTURES_DIR", c.folder.string());
    panel->ShareAScreenshot();
    test.Seconds(1);
    const std::string& words = panel->confirmationText->text;
    const std::string folderLine = words.substr(words.find('\n') + 1, words.rfind('\n') - words.find('\n') - 1);
    EXPECT_EQ(folderLine, c.shown);
  }
}

// However often share is pressed before its copy is confirmed, the photo is copied once and said
// once, and nothing is left waiting to copy the next shot; once confirmed, share works as before
// (a new photo, a new copy).
enum class SecondPress { InTheSameFrame, AMomentLater, BothWhileAShotIsConfirmed };

class SharePressedTwice : public PanelScreenShotTest, public ::testing::WithParamInterface<SecondPress> {};

TEST_P(SharePressedTwice, CopiesThePhotoOnce) {
  testing_support::ScopedEnv pictures("XDG_PICTURES_DIR", (dir / "pics").string());
  const SecondPress when = GetParam();
  if (when == SecondPress::BothWhileAShotIsConfirmed) {
    panel->TakeScreenshot();
    test.Frames(2);
  }
  panel->ShareAScreenshot();
  if (when == SecondPress::AMomentLater) test.Seconds(0.15);  // a quick double tap
  panel->ShareAScreenshot();
  test.Seconds(1);
  if (when == SecondPress::BothWhileAShotIsConfirmed) {
    panel->TakeScreenshot();  // the waiting share follows this photo
    test.Seconds(1);
  }
  ASSERT_EQ(Files(dir / "pics"), 1);
  EXPECT_EQ(Count("share_social"), 1);
  EXPECT_NE(panel->confirmationText->text.find(capturer->captures().back().filename().string()), std::string::npos);
  panel->TakeScreenshot();  // a plain shot afterwards is not shared
  test.Seconds(1);
  EXPECT_EQ(Files(dir / "pics"), 1);

  panel->ShareAScreenshot();
  test.Frames(2);
  EXPECT_EQ(Files(dir / "pics"), 2);
}

INSTANTIATE_TEST_SUITE_P(PanelScreenShotTest, SharePressedTwice,
                         ::testing::Values(SecondPress::InTheSameFrame, SecondPress::AMomentLater,
                                           SecondPress::BothWhileAShotIsConfirmed),
                         [](const auto& info) {
                           switch (info.param) {
                             case SecondPress::InTheSameFrame: return "InTheSameFrame";
                             case SecondPress::AMomentLater: return "AMomentLater";
                             case SecondPress::BothWhileAShotIsConfirmed: return "BothWhileAShotIsConfirmed";
                           }
                           return "";
                         });

TEST_F(PanelScreenShotTest, LeavingTheRoomMidSlideClosesThePanel) {
  panel->ShowScreenshotUI();
  panel->TakeScreenshot();
  test.Frames(3);
  home->sceneObject().SetActive(false);
  home->sceneObject().SetActive(true);
  EXPECT_FALSE(panel->_onPlaying);
  EXPECT_FALSE(panel->isShoting);
  EXPECT_TRUE(home->showBanner);
  EXPECT_EQ(panel->sceneObject().transform().localPosition.y, -10);
  panel->ShowScreenshotUI();  // opens again, all the way
  test.Seconds(0.4);
  EXPECT_EQ(panel->sceneObject().transform().localPosition.y, 0);
}

TEST_F(PanelScreenShotTest, LeavingTheRoomForgetsAWaitingShare) {
  testing_support::ScopedEnv pictures("XDG_PICTURES_DIR", (dir / "pics").string());
  panel->TakeScreenshot();
  test.Frames(1);
  panel->ShareAScreenshot();  // waits for the next photo
  home->sceneObject().SetActive(false);
  home->sceneObject().SetActive(true);
  panel->TakeScreenshot();
  test.Frames(1);
  EXPECT_EQ(Files(dir / "data" / "Captures"), 2);
  EXPECT_EQ(Files(dir / "pics"), 0);
}

}  // namespace
