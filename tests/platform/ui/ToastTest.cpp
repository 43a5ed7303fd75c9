// Toasts on a manual clock: one shows at a time, the newest putting away the one before; a
// toast that goes by itself, or is destroyed while showing, leaves none showing; a toast under
// a hidden screen is not showing and counts again when the screen comes back.
#include "platform/ui/Toast.h"

#include <gtest/gtest.h>

#include "platform/core/SceneObject.h"
#include "support/TestEngine.h"

namespace {

using engine::SceneObject;
using engine::Toast;

class ToastTest : public ::testing::Test {
 protected:
  Toast* Make(const char* name, SceneObject* parent = nullptr) {
    auto* object = SceneObject::Create(name, parent);
    object->SetActive(false);
    return object->AddComponent<Toast>();
  }
  static bool Up(Toast* toast) { return toast->sceneObject().activeInHierarchy(); }

  testing_support::TestEngine test;
};

TEST_F(ToastTest, TheNewestPutsAwayTheOneShowingAndNothingIsQueued) {
  Toast* shot = Make("Shot");
  Toast* notice = Make("Notice");
  shot->sceneObject().SetActive(true);
  test.Frames(1);
  EXPECT_EQ(Toast::Showing(), shot);

  notice->sceneObject().SetActive(true);
  test.Frames(1);
  EXPECT_EQ(Toast::Showing(), notice);
  EXPECT_FALSE(Up(shot)) << "put away at once";
  test.Seconds(2);
  EXPECT_FALSE(Up(shot)) << "and not brought back once the newer one goes";

  notice->sceneObject().SetActive(false);
  EXPECT_EQ(Toast::Showing(), nullptr);
  shot->sceneObject().SetActive(true);
  shot->sceneObject().SetActive(true);  // shown again while showing: stays
  test.Frames(1);
  EXPECT_EQ(Toast::Showing(), shot);
  EXPECT_TRUE(Up(shot));
  engine::Destroy(&shot->sceneObject());
  test.Frames(1);
  EXPECT_EQ(Toast::Showing(), nullptr) << "a destroyed toast is not showing";
}

TEST_F(ToastTest, AToastUnderAHiddenScreenIsNotShowingUntilTheScreenReturns) {
  SceneObject* screen = SceneObject::Create("Screen");
  Toast* words = Make("Words", screen);
  Toast* other = Make("Other");
  words->sceneObject().SetActive(true);
  test.Frames(1);
  screen->SetActive(false);
  EXPECT_EQ(Toast::Showing(), nullptr);
  other->sceneObject().SetActive(true);
  test.Frames(1);
  screen->SetActive(true);
  test.Frames(1);
  EXPECT_EQ(Toast::Showing(), words);
  EXPECT_FALSE(Up(other));
}

}  // namespace
