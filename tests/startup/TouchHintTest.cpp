// A tutorial hint stays with its control: unseen while the control is hidden or slid out of the frame,
// and, placed beside it, following where the control moves and how far it has faded.
#include <gtest/gtest.h>

#include "platform/core/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "startup/TouchHint.h"
#include "support/TestEngine.h"

namespace {

using engine::CanvasGroup;
using engine::RectTransform;

class TouchHintTest : public ::testing::Test {
 protected:
  TouchHintTest() {
    canvas = engine::CreateUIObject("Canvas", nullptr);
    canvas->sceneObject().AddComponent<engine::Canvas>();
    canvas->Stretch();
    panel = engine::CreateUIObject("Panel", &canvas->sceneObject());
    panel->SetAnchor({0.5f, 0}, {1000, 330});
    panel->anchoredPosition = {0, 790};
    control = engine::CreateUIObject("Button", &panel->sceneObject());
    control->SetAnchor({0.5f, 0.5f}, {150, 150});
  }

  TouchHint* MakeHint(engine::SceneObject* parent, bool beside) {
    RectTransform* rect = engine::CreateUIObject("Hint", parent);
    rect->sceneObject().AddComponent<CanvasGroup>();
    auto* hint = rect->sceneObject().AddComponent<TouchHint>();
    hint->control = &control->sceneObject();
    hint->beside = beside;
    return hint;
  }
  static float Alpha(TouchHint* hint) { return hint->sceneObject().GetComponent<CanvasGroup>()->alpha; }

  testing_support::TestEngine test;
  RectTransform* canvas = nullptr;
  RectTransform* panel = nullptr;
  RectTransform* control = nullptr;
};

TEST_F(TouchHintTest, AHintIsUnseenWhileItsControlIsSlidOutOfTheFrame) {
  TouchHint* hint = MakeHint(&control->sceneObject(), false);
  test.Frames(1);
  EXPECT_EQ(Alpha(hint), 1);
  panel->anchoredPosition = {0, -430};  // the panel closed below the screen's edge
  test.Frames(1);
  EXPECT_EQ(Alpha(hint), 0);
  panel->anchoredPosition = {0, 790};
  test.Frames(1);
  EXPECT_EQ(Alpha(hint), 1);
}

TEST_F(TouchHintTest, AHintBesideAHiddenControlIsUnseenUntilTheControlShowsAgain) {
  // The gallery's doll row is hidden while another tab's grid is open; its hint sits beside it.
  TouchHint* hint = MakeHint(&panel->sceneObject(), true);
  control->sceneObject().SetActive(false);
  test.Frames(1);
  EXPECT_EQ(Alpha(hint), 0);
  control->sceneObject().SetActive(true);
  test.Frames(1);
  EXPECT_EQ(Alpha(hint), 1);
}

TEST_F(TouchHintTest, AHintBesideItsControlFollowsItsSlideAndFade) {
  TouchHint* hint = MakeHint(&panel->sceneObject(), true);
  hint->shift = {-360, 0};
  auto* fade = control->sceneObject().AddComponent<CanvasGroup>();
  control->anchoredPosition = {100, 20};
  fade->alpha = 0.25f;
  test.Frames(1);
  EXPECT_EQ(hint->sceneObject().GetComponent<RectTransform>()->anchoredPosition, (engine::Vector2{-260, 20}));
  EXPECT_FLOAT_EQ(Alpha(hint), 0.25f);
}

}  // namespace
