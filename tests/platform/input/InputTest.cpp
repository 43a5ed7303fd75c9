// Pointer input: SDL mouse and touch events become one kind of pointer, SDL's synthetic
// copies are dropped, injected pointers take the real path, and per-frame flags reset.
// Also the 2D point hit tests of colliders.
#include <gtest/gtest.h>

#include <SDL.h>

#include <string>
#include <vector>

#include "platform/core/SceneObject.h"
#include "platform/input/BoxCollider2D.h"
#include "platform/input/CircleCollider2D.h"
#include "platform/input/Input.h"
#include "platform/input/Physics2D.h"
#include "platform/render/ScreenMapping.h"
#include "platform/render/SpriteRenderer.h"
#include "support/TestEngine.h"

namespace {

using namespace engine;

// SDL_Event is a union, so the type decides whether motion or button is filled in. A nonzero which
// such as SDL_TOUCH_MOUSEID marks the event as SDL's copy of a touch.
SDL_Event Mouse(Uint32 type, int x, int y, Uint32 which = 0) {
  SDL_Event e{};
  e.type = type;
  if (type == SDL_MOUSEMOTION) {
    e.motion.which = which;
    e.motion.x = x;
    e.motion.y = y;
  } else {
    e.button.which = which;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
  }
  return e;
}

// Finger positions are fractions of the window, not pixels: 0.5, 0.25 in the 540x960 test window
// is pixel 270, 240. The default touch id only has to differ from SDL_MOUSE_TOUCHID, which marks a
// copy of a mouse event.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y, SDL_TouchID touch = 1) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.touchId = touch;
  e.tfinger.fingerId = id;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

// Input and ScreenMapping are reached through static calls, so their state outlives a single test.
// The constructor starts each test from a known state, and the destructor puts a default mapping
// back for whatever runs next.
class InputTest : public ::testing::Test {
 protected:
  InputTest() {
    Input::Reset();
    // One window pixel becomes two reference units, which is why the tests expect 270, 240 on
    // screen to read as 540, 480 in reference space.
    ScreenMapping::SetCurrent(ScreenMapping::Fit(540, 960));  // a half-size window
  }
  ~InputTest() override { ScreenMapping::SetCurrent(ScreenMapping{}); }
};

TEST_F(InputTest, OneTapIsOnePressWhatEverSdlSynthesises) {
  // A touch as SDL delivers it on a phone: the finger, plus a mouse copy marked as touch.
  Input::HandleEvent(Finger(SDL_FINGERDOWN, 7, 0.5f, 0.25f));
  // The copy lands on the same pixel as the finger, so only the event count below can show whether
  // it was dropped.
  Input::HandleEvent(Mouse(SDL_MOUSEBUTTONDOWN, 270, 240, SDL_TOUCH_MOUSEID));
  // Handled events show up in the queries once BeginFrame has run, so each step is events first,
  // then BeginFrame, then checks.
  Input::BeginFrame();
  EXPECT_EQ(Input::FrameEvents().size(), 1u);
  EXPECT_TRUE(Input::GetPointerDown(0));
  EXPECT_EQ(Input::PointerScreenPosition(0), (Vector2{270, 240}));
  EXPECT_EQ(Input::PointerPosition(0), (Vector2{540, 480}));
  // A frame without new events clears the down flag but leaves the pointer held.
  Input::BeginFrame();
  EXPECT_FALSE(Input::GetPointerDown(0));
  EXPECT_TRUE(Input::GetPointerHeld(0));
  Input::HandleEvent(Finger(SDL_FINGERUP, 7, 0.5f, 0.25f));
  Input::HandleEvent(Mouse(SDL_MOUSEBUTTONUP, 270, 240, SDL_TOUCH_MOUSEID));
  Input::BeginFrame();
  EXPECT_TRUE(Input::GetPointerUp(0));
  // The released pointer already stops counting in the frame that reports its up flag, so no
  // pointer is left and the result is -1.
  EXPECT_EQ(Input::FirstPointer(), -1);

  // A mouse click on a desktop, with SDL's touch copy.
  Input::HandleEvent(Mouse(SDL_MOUSEBUTTONDOWN, 100, 200));
  // The copy's fractions mean pixel 54, 192, not the clicked 100, 200. The position check below
  // would therefore also notice a copy that moved the pointer.
  Input::HandleEvent(Finger(SDL_FINGERDOWN, 0, 0.1f, 0.2f, SDL_MOUSE_TOUCHID));
  Input::BeginFrame();
  EXPECT_EQ(Input::FrameEvents().size(), 1u);
  EXPECT_EQ(Input::PointerPosition(0), (Vector2{200, 400}));
}

TEST_F(InputTest, FingersTakeTheLowestFreeIds) {
  // SDL's finger ids 11 and 22 are arbitrary; the game sees them as pointers 0 and 1, in order of
  // touch.
  Input::HandleEvent(Finger(SDL_FINGERDOWN, 11, 0.1f, 0.1f));
  Input::HandleEvent(Finger(SDL_FINGERDOWN, 22, 0.9f, 0.9f));
  Input::BeginFrame();
  EXPECT_EQ(Input::PointerCount(), 2);
  Input::HandleEvent(Finger(SDL_FINGERUP, 11, 0.1f, 0.1f));
  Input::HandleEvent(Finger(SDL_FINGERMOTION, 22, 0.8f, 0.8f));
  Input::BeginFrame();
  // Finger 22 keeps pointer id 1 after the other one lifts; ids are not renumbered while a finger
  // is down.
  EXPECT_EQ(Input::FirstPointer(), 1);
  // 0.8 of the 540 pixel width is 432, doubled to 864 reference units. The tolerance absorbs float
  // rounding.
  EXPECT_NEAR(Input::PointerPosition(1).x, 0.8f * 1080, 1e-2);
  Input::HandleEvent(Finger(SDL_FINGERDOWN, 33, 0.5f, 0.5f));  // reuses id 0
  Input::BeginFrame();
  EXPECT_TRUE(Input::GetPointerDown(0));
}

TEST_F(InputTest, InjectedTapMatchesARealClickAndPressReleaseInOneFrameCount) {
  // Real events carry window pixels and InjectPointer takes reference units, so 270, 480 here and
  // 540, 960 below are the same point.
  Input::HandleEvent(Mouse(SDL_MOUSEBUTTONDOWN, 270, 480));
  Input::HandleEvent(Mouse(SDL_MOUSEBUTTONUP, 270, 480));
  Input::BeginFrame();
  // Taken with auto rather than a reference, because the list is still needed after the next
  // BeginFrame.
  auto real = Input::FrameEvents();
  Input::InjectPointer(0, PointerPhase::Down, {540, 960});
  Input::InjectPointer(0, PointerPhase::Up, {540, 960});
  Input::BeginFrame();
  auto injected = Input::FrameEvents();
  // This must stop the test on a mismatch, since the loop indexes both lists by the size of the
  // first.
  ASSERT_EQ(real.size(), injected.size());
  for (size_t i = 0; i < real.size(); ++i) {
    EXPECT_EQ(real[i].pointer.phase, injected[i].pointer.phase);
    EXPECT_EQ(real[i].pointer.screen, injected[i].pointer.screen);
    EXPECT_EQ(real[i].pointer.reference, injected[i].pointer.reference);
  }
  // Press and release within one frame set both flags and leave nothing held, so a click shorter
  // than a frame is not lost.
  EXPECT_TRUE(Input::GetPointerDown(0));
  EXPECT_TRUE(Input::GetPointerUp(0));
  EXPECT_FALSE(Input::GetPointerHeld(0));
}

TEST_F(InputTest, FocusLossCancelsHeldPointers) {
  Input::HandleEvent(Mouse(SDL_MOUSEBUTTONDOWN, 10, 10));
  Input::BeginFrame();
  // No button-up event follows the focus loss, so the held pointer can end only through this
  // window event.
  SDL_Event lost{};
  lost.type = SDL_WINDOWEVENT;
  lost.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  Input::HandleEvent(lost);
  Input::BeginFrame();
  // A cancelled pointer also reports up, so code that waits for a release is not left hanging; the
  // phase tells the two apart.
  EXPECT_TRUE(Input::GetPointerUp(0));
  EXPECT_EQ(Input::FrameEvents().at(0).pointer.phase, PointerPhase::Cancel);
}

// A file manager's drop: the names arrive in order for one frame, the event's own copy of
// each name freed (the sanitized build would report it otherwise).
TEST_F(InputTest, DroppedFilesArriveInOrderForOneFrame) {
  for (const char* name : {"/tmp/look.png", "/tmp/other photo.png"}) {
    SDL_Event drop{};
    drop.type = SDL_DROPFILE;
    drop.drop.file = SDL_strdup(name);
    Input::HandleEvent(drop);
  }
  EXPECT_TRUE(Input::DroppedFiles().empty()) << "not before the frame starts";
  Input::BeginFrame();
  EXPECT_EQ(Input::DroppedFiles(), (std::vector<std::string>{"/tmp/look.png", "/tmp/other photo.png"}));
  EXPECT_FALSE(Input::GetPointerDown(0)) << "a drop is no press";
  Input::BeginFrame();
  EXPECT_TRUE(Input::DroppedFiles().empty());
}

TEST(Physics2DTest, OverlapPointPicksTheTopMostCollider) {
  testing_support::TestEngine te;
  // Both shapes reach one unit from their centre. With order 0 no SpriteRenderer is added, so a
  // collider without one has to rank as order 0.
  auto make = [](const char* name, Vector3 pos, int order, bool circle) -> SceneObject* {
    SceneObject* o = SceneObject::Create(name);
    o->transform().localPosition = pos;
    if (circle)
      o->AddComponent<CircleCollider2D>()->radius = 1;
    else
      o->AddComponent<BoxCollider2D>()->size = {2, 2};
    if (order != 0) o->AddComponent<SpriteRenderer>()->sortingOrder = order;
    return o;
  };
  SceneObject* back = make("Back", {0, 0, 0}, 0, false);
  SceneObject* front = make("Front", {0.5f, 0, 0}, 3, true);
  SceneObject* later = make("Later", {-0.5f, 0, 0}, 0, false);
  SceneObject* nearer = make("Nearer", {-0.5f, -0.5f, -1}, 0, false);

  // At 0.9, 0.95 the offset from Front's centre is 0.4, 0.95, whose squared length 1.06 exceeds
  // the squared radius 1. Back's box still contains the point.
  struct Case {
    Vector2 p;
    SceneObject* want;
  } cases[] = {
      {{0.5f, 0}, front},       // highest sorting order wins
      {{-1.4f, 0.8f}, later},   // same order and z: later in the tree
      {{-1, -1}, nearer},       // same order: smaller z
      {{0.9f, 0.95f}, back},    // inside the box, outside the circle
      {{5, 5}, nullptr},
  };
  for (const Case& c : cases) {
    Collider2D* hit = Physics2D::OverlapPoint(c.p);
    EXPECT_EQ(hit ? &hit->sceneObject() : nullptr, c.want) << c.p.x << "," << c.p.y;
  }
  // Transforms apply: a rotated, scaled box.
  back->transform().localRotation = 45;
  // The box now reaches 2 units along its own x axis and 1 along y, turned by 45 degrees. Point
  // 1.3, 1.3 lies 1.84 out along the long axis and hits; 1, -1 lies 1.41 out along the short one
  // and misses.
  back->transform().localScale = {2, 1, 1};
  front->SetActive(false);
  later->SetActive(false);
  nearer->SetActive(false);
  EXPECT_TRUE(Physics2D::OverlapPoint({1.3f, 1.3f}));
  EXPECT_FALSE(Physics2D::OverlapPoint({1.0f, -1.0f}));
}

}  // namespace
