// The script driver in-process on a manual clock: waits are exact frame counts, taps reach
// UI buttons and world colliders through the EventSystem, failures stop the script.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include <SDL.h>

#include "platform/app/AppShell.h"
#include "platform/app/Application.h"
#include "platform/app/DesktopWindow.h"
#include "platform/app/ScriptDriver.h"
#include "platform/input/Input.h"
#include "platform/core/SceneObject.h"
#include "platform/input/BoxCollider2D.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/VerticalLayoutGroup.h"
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

  Driver() {
    EventSystem::InstallFrameHook(test.engine());
    SDL_InitSubSystem(SDL_INIT_EVENTS);
  }
  ~Driver() override { SDL_QuitSubSystem(SDL_INIT_EVENTS); }

  // What the app shell does before each frame: SDL's queued events go to the shell's handler.
  void PumpEvents() {
    SDL_Event e;
    WindowState window;
    while (SDL_PollEvent(&e)) HandleAppEvent(e, test.engine(), window);
  }

  // Runs the script to its end; returns the frames it took.
  int Run(const std::string& text, int& code) {
    Script script = ParseScript(text);
    EXPECT_TRUE(script.errors.empty());
    ScriptDriver driver(std::move(script), "t.txt", out, err);
    int frames = 0;
    while (driver.BeforeFrame() && frames < 10000) {
      PumpEvents();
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
  const Case cases[] = {{"wait 1", 60}, {"wait 0.5\nwait 0.25", 45}, {"frames 7", 7}, {"wait 0", 0},
                        {"tap-at 10 10", 2}, {"drag 0 0 100 100 0.5", 32}, {"type hi", 1}, {"key ctrl+z", 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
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

// A tap on a list's item scrolled out of sight swipes the list until the item is in view, then
// taps that item (and only it); an item in view is tapped where it is, the list left alone.
TEST_F(Driver, ATapOnAListItemOutOfSightSwipesItIntoViewFirst) {
  RectTransform* canvas = CreateUIObject("Canvas", nullptr);
  canvas->sceneObject().AddComponent<Canvas>();
  RectTransform* view = CreateUIObject("List", &canvas->sceneObject());
  view->SetAnchor({0.5f, 0.5f}, {400, 500});
  view->sceneObject().AddComponent<Mask>();
  view->sceneObject().AddComponent<Image>();
  auto* scroll = view->sceneObject().AddComponent<ScrollRect>();
  scroll->movementType = ScrollRect::MovementType::Clamped;
  RectTransform* content = CreateUIObject("Content", &view->sceneObject());
  content->anchorMin = {0, 1};
  content->anchorMax = {1, 1};
  content->pivot = {0.5f, 1};
  content->sizeDelta = {0, 0};
  auto* column = content->sceneObject().AddComponent<VerticalLayoutGroup>();
  column->fitToContent = true;
  scroll->content = content;
  int clicks[10] = {};
  for (int i = 0; i < 10; ++i) {
    RectTransform* item = CreateUIObject("Item" + std::to_string(i), &content->sceneObject());
    item->sizeDelta = {400, 200};
    item->sceneObject().AddComponent<Image>();
    item->sceneObject().AddComponent<Button>()->onClick.AddListener([&clicks, i] { ++clicks[i]; });
  }

  int code = -1;
  Run("frames 2\ntap Canvas/List/Content/Item1\n", code);
  EXPECT_EQ(code, 0) << err.str();
  EXPECT_EQ(clicks[1], 1);
  EXPECT_FLOAT_EQ(content->anchoredPosition.y, 0) << "an item in view: the list stays";
  Run("tap Canvas/List/Content/Item8\nframes 30\n", code);
  EXPECT_EQ(code, 0) << err.str();
  for (int i = 0; i < 10; ++i) EXPECT_EQ(clicks[i], i == 1 || i == 8 ? 1 : 0) << "item " << i;
  EXPECT_TRUE(view->ReferenceRect().Contains(
      content->sceneObject().Find("Item8")->GetComponent<RectTransform>()->ReferenceCenter()))
      << "and the list stopped with it in view";
}

// Keys go round SDL's queue and the shell, as a real key press does: Escape is the back
// button, and a shortcut sees exactly the modifiers the script named.
TEST_F(Driver, KeysTakeTheRealKeyboardsPath) {
  struct Probe : Component {
    std::vector<std::string> seen;
    void Update() override {
      const std::pair<const char*, KeyChord> chords[] = {{"ctrl+z", {SDLK_z, kModCtrl}},
                                                         {"ctrl+shift+z", {SDLK_z, kModCtrl | kModShift}},
                                                         {"z", {SDLK_z, kModNone}}};
      for (const auto& [name, chord] : chords)
        if (Input::GetKeyDown(chord)) seen.push_back(name);
    }
  };
  auto* probe = SceneObject::Create("Probe")->AddComponent<Probe>();
  int backs = 0;
  int id = Application::AddBackListener([&] { return ++backs > 0; });
  int code = -1;
  Run("key Escape\nkey ctrl+shift+z\nkey ctrl+z\nkey Z\nkey Back\n", code);
  Application::RemoveBackListener(id);
  EXPECT_EQ(code, 0) << err.str();
  EXPECT_EQ(backs, 2);
  EXPECT_EQ(probe->seen, (std::vector<std::string>{"ctrl+shift+z", "ctrl+z", "z"}));
}

}  // namespace
