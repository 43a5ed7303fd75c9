// The scroll view on a manual clock: normalised position, a fling's inertia coming to rest
// inside the bounds, elastic spring-back, and the scroll bar following.
#include <gtest/gtest.h>

#include "platform/core/SceneObject.h"
#include "platform/input/Input.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "support/TestEngine.h"

namespace {

using namespace engine;

// Drives a scroll view of 30 rows through injected pointer events and a clock the test steps by
// hand. The fixture builds view, mask, content and scroll bar, joins them through the ScrollRect's
// fields and runs a frame before a test body starts. Fling then plays a press, a drag and a
// release over several frames, and the tests read the position, speed and bar that result. A
// normalised position of 1 is the top of the list and 0 its end, while pointer y grows downwards.
class ScrollRectTest : public ::testing::Test {
 protected:
  ScrollRectTest() {
    // Injected pointers reach the scroll view through this hook on the engine's frames, so an
    // injected event shows no effect until a frame has run.
    EventSystem::InstallFrameHook(te.engine());
    RectTransform* canvas = CreateUIObject("Canvas", nullptr);
    canvas->sceneObject().AddComponent<Canvas>();
    RectTransform* view = CreateUIObject("Scroll", &canvas->sceneObject());
    view->SetAnchor({0.5f, 0.5f}, {800, 1000});  // reference y 460..1460
    view->sceneObject().AddComponent<Image>();
    view->sceneObject().AddComponent<Mask>();
    scroll = view->sceneObject().AddComponent<ScrollRect>();
    content = CreateUIObject("Content", &view->sceneObject());
    content->anchorMin = {0, 1};
    content->anchorMax = {1, 1};
    content->pivot = {0.5f, 1};
    content->sizeDelta = {0, 0};
    auto* list = content->sceneObject().AddComponent<VerticalLayoutGroup>();
    list->childControlWidth = true;
    list->fitToContent = true;
    for (int i = 0; i < 30; ++i) CreateUIObject("Row", &content->sceneObject())->sizeDelta = {0, 100};  // 3000 tall
    RectTransform* bar = CreateUIObject("Bar", &view->sceneObject());
    bar->SetAnchor({1, 0.5f}, {20, 1000});
    bar->sceneObject().AddComponent<Image>();
    handle = CreateUIObject("Handle", &bar->sceneObject());
    handle->sceneObject().AddComponent<Image>();
    scrollbar = bar->sceneObject().AddComponent<Scrollbar>();
    scrollbar->handleRect = handle;
    scroll->content = content;
    scroll->verticalScrollbar = scrollbar;
    // The tests read content height and bar size straight away, so they start from a view that has
    // had a frame.
    te.Frames(1);
  }
  void Fling(float fromY, float toY, int frames) {
    Input::InjectPointer(0, PointerPhase::Down, {540, fromY});
    te.Frames(1);
    for (int i = 1; i <= frames; ++i) {
      // The arithmetic is in float, so i / frames does not truncate: 1300 to 700 in 6 frames moves
      // 100 px a frame. One move per frame gives the view a steady speed to carry on with after
      // the release.
      Input::InjectPointer(0, PointerPhase::Move, {540, fromY + (toY - fromY) * i / frames});
      te.Frames(1);
    }
    Input::InjectPointer(0, PointerPhase::Up, {540, toY});
    te.Frames(1);
  }
  testing_support::TestEngine te;
  ScrollRect* scroll;
  Scrollbar* scrollbar;
  RectTransform* content;
  RectTransform* handle;
};

TEST_F(ScrollRectTest, StartsAtTheTopAndSetsPositions) {
  EXPECT_FLOAT_EQ(content->WorldRect().height, 3000);
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1);
  // The handle's share of the track is the visible part of the content, 1000 of 3000 px.
  EXPECT_NEAR(scrollbar->size(), 1000.0f / 3000, 1e-4);
  scroll->SetVerticalNormalizedPosition(0);
  // In canvas coordinates the view also spans 460 to 1460, because it is centred in 1920.
  EXPECT_NEAR(content->WorldRect().y, 460, 1e-3);  // content bottom on the view's bottom (canvas y)
  EXPECT_FLOAT_EQ(scrollbar->value(), 0);
  scroll->SetVerticalNormalizedPosition(0.5f);
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.5f, 1e-4);
  EXPECT_NEAR(handle->WorldRect().center().y, 960, 1e-2);  // handle in the middle of the track
}

TEST_F(ScrollRectTest, FlingCoastsAndComesToRestInsideTheBounds) {
  Fling(1300, 700, 6);  // upward swipe: the list moves up, towards its end
  float afterRelease = scroll->verticalNormalizedPosition();
  EXPECT_LT(afterRelease, 1);
  EXPECT_GT(scroll->velocity().y, 0);
  te.Seconds(0.5);
  EXPECT_LT(scroll->verticalNormalizedPosition(), afterRelease);  // kept moving on its own
  te.Seconds(10);
  // The speed must become exactly zero, not just small, so the view really stops instead of
  // creeping on.
  EXPECT_EQ(scroll->velocity(), (Vector2{}));
  float rest = scroll->verticalNormalizedPosition();
  EXPECT_GE(rest, -1e-4);
  EXPECT_LE(rest, 1 + 1e-4);
  EXPECT_NEAR(scrollbar->value(), rest, 1e-4);
}

TEST_F(ScrollRectTest, ElasticOverPullSpringsBackAndClampedNeverLeaves) {
  Fling(700, 1300, 3);  // pull down past the top
  // The default movement lets the content follow the finger beyond its end, so the position
  // exceeds 1 until the spring pulls it back.
  EXPECT_GT(scroll->verticalNormalizedPosition(), 1);
  te.Seconds(3);
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1, 1e-3);

  scroll->movementType = ScrollRect::MovementType::Clamped;
  Fling(700, 1300, 3);
  // Clamped movement is checked right after the release, with no time to settle: the same pull
  // must not have left the bounds at all.
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1);
}

TEST_F(ScrollRectTest, DraggingTheScrollbarScrollsTheContent) {
  std::vector<float> seen;
  scroll->onValueChanged.AddListener([&](Vector2 p) { seen.push_back(p.y); });
  Rect h = handle->ReferenceRect();
  Input::InjectPointer(0, PointerPhase::Down, h.center());
  te.Frames(1);
  // The handle is about 333 px tall, so it can travel 1000 - 333 = 667 px. Moving the pointer by
  // exactly that takes the handle from one end of the track to the other.
  Input::InjectPointer(0, PointerPhase::Move, h.center() + Vector2{0, 1000 - h.height});  // to the bottom
  te.Frames(1);
  Input::InjectPointer(0, PointerPhase::Up, h.center() + Vector2{0, 1000 - h.height});
  te.Frames(1);
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0, 1e-3);
  ASSERT_FALSE(seen.empty());
  // Listeners must hear of a scroll made through the bar too, and the last value they get is the
  // final position.
  EXPECT_NEAR(seen.back(), 0, 1e-3);
}

}  // namespace
