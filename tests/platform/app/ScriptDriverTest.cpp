// The script driver in-process on a manual clock: waits are exact frame counts, taps reach
// UI buttons and world colliders through the EventSystem, failures stop the script.
#include <gtest/gtest.h>

#include <sstream>

#include "platform/app/ScriptDriver.h"
#include "platform/core/SceneObject.h"
#include "platform/input/BoxCollider2D.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "support/TestEngine.h"

namespace {

using namespace engine;

// Counts clicks on an object that is no UI button, so the test can see that a tap on a world
// collider arrives.
class Clicks : public Component, public IPointerClickHandler {
 public:
  int count = 0;
  void OnPointerClick(PointerEventData&) override { ++count; }
};

struct Driver : ::testing::Test {
  // The clock moves 1/60 s a frame, which turns the seconds in a script into exact frame counts.
  testing_support::TestEngine test{1.0 / 60};
  // Both streams belong to the fixture, so the output of several runs in one test adds up.
  std::ostringstream out, err;

  // The hook ties the EventSystem to the engine's frames, so the frames that Run steps through
  // also carry the script's taps to their targets.
  Driver() { EventSystem::InstallFrameHook(test.engine()); }

  // Runs the script to its end; returns the frames it took.
  int Run(const std::string& text, int& code) {
    Script script = ParseScript(text);
    EXPECT_TRUE(script.errors.empty());
    ScriptDriver driver(std::move(script), "t.txt", out, err);
    int frames = 0;
    // The driver acts before each frame and returns false once it is finished, so a script that
    // needs no frame counts as 0. The cap keeps a script that never finishes from hanging the
    // test.
    while (driver.BeforeFrame() && frames < 10000) {
      test.Frames(1);
      ++frames;
    }
    code = driver.exitCode();
    return frames;
  }
};

TEST_F(Driver, WaitsAreExactFrameCounts) {
  struct Case {
    const char* script;
    int frames;
  };
  // Waits are seconds times 60: 0.5 and 0.25 give 30 + 15 = 45. A tap takes 2 frames, and a drag
  // of 0.5 s takes its 30 plus 2 more.
  const Case cases[] = {{"wait 1", 60}, {"wait 0.5\nwait 0.25", 45}, {"frames 7", 7}, {"wait 0", 0},
                        {"tap-at 10 10", 2}, {"drag 0 0 100 100 0.5", 32}, {"type hi", 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    // Starting from -1 makes sure that the 0 checked below was really written by this run.
    int code = -1;
    EXPECT_EQ(Run(c.script, code), c.frames);
    EXPECT_EQ(code, 0);
  }
}

TEST_F(Driver, TapsReachAButtonAndAWorldCollider) {
  RectTransform* canvas = CreateUIObject("Canvas", nullptr);
  canvas->sceneObject().AddComponent<Canvas>();
  RectTransform* rt = CreateUIObject("Btn", &canvas->sceneObject());
  rt->SetAnchor({0.25f, 0.75f}, {200, 100});
  rt->sceneObject().AddComponent<Image>();
  int clicks = 0;
  rt->sceneObject().AddComponent<Button>()->onClick.AddListener([&] { ++clicks; });

  // The orthographic size is half the view height, so 19.2 units fill the 1920 pixels of height,
  // or 100 pixels a unit.
  SceneObject::Create("Camera")->AddComponent<Camera>()->orthographicSize = 9.6f;
  SceneObject* star = SceneObject::Create("Star");
  star->transform().localPosition = {3, -4, 0};
  star->AddComponent<BoxCollider2D>()->size = {1, 1};
  auto* starClicks = star->AddComponent<Clicks>();

  int code = -1;
  Run("frames 1\ntap Canvas/Btn\ntap Star\ntap Canvas/Btn\n", code);
  EXPECT_EQ(code, 0) << err.str();
  EXPECT_EQ(clicks, 2);
  EXPECT_EQ(starClicks->count, 1);
  auto point = ScriptDriver::TapPoint(*star);
  ASSERT_TRUE(point);
  // The star at (3, -4) lies 300 pixels right of the centre (540, 960) and 400 below it. World y
  // points up and screen y down, hence the plus.
  EXPECT_NEAR(point->x, 540 + 300, 0.5);
  EXPECT_NEAR(point->y, 960 + 400, 0.5);

  // An inactive target fails the tap, which gives exit code 1 and a message with the script's name
  // and line. The button tap on the next line is never made.
  star->SetActive(false);
  Run("tap Star\ntap Canvas/Btn\n", code);
  EXPECT_EQ(code, 1);
  EXPECT_NE(err.str().find("t.txt:1: Star is inactive"), std::string::npos) << err.str();
  EXPECT_EQ(clicks, 2) << "the script stops at the first failure";
}

}  // namespace
