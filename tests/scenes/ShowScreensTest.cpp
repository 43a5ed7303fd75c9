// The show's vote popup as built on the real game screens: the hearts flying out from behind
// the count are drawn over the comments panel (under it, a heart reaching the panel was cut
// off flat at its top edge) and under the count itself, which sits clear of the panel.
#include <gtest/gtest.h>

#include <vector>

#include "platform/core/SceneObject.h"
#include "platform/render/Rect.h"
#include "platform/ui/RectTransform.h"
#include "support/StartupHarness.h"

namespace {

using engine::SceneObject;

// The objects from the root down to `object`.
std::vector<const SceneObject*> Line(const SceneObject* object) {
  std::vector<const SceneObject*> line;
  for (; object; object = object->parent()) line.insert(line.begin(), object);
  return line;
}

// Interface objects of one canvas are painted in tree order: `a` is painted before `b` when,
// where their lines part, `a`'s side comes first among the siblings.
bool PaintedBefore(const SceneObject* a, const SceneObject* b) {
  std::vector<const SceneObject*> la = Line(a), lb = Line(b);
  std::size_t i = 0;
  while (i < la.size() && i < lb.size() && la[i] == lb[i]) ++i;
  if (i == la.size() || i == lb.size()) return i == la.size();  // a parent is painted before its children
  return la[i]->SiblingIndex() < lb[i]->SiblingIndex();
}

class ShowScreensTest : public testing_support::StartupHarness {
 protected:
  void SetUp() override {
    StartupHarness::SetUp();
    RunStartupIntoGame();
    if (HasFatalFailure()) return;
    card = test.engine().Scenes().Find("Canvas")->Find("UIPopupHolder/PopupVoting/Card");
    ASSERT_NE(card, nullptr);
  }
  SceneObject* Part(const char* name) const {
    SceneObject* part = card->Find(name);
    EXPECT_NE(part, nullptr) << name;
    return part;
  }

  SceneObject* card = nullptr;
};

TEST_F(ShowScreensTest, TheVotesHeartsFlyOverTheCommentsAndFromBehindTheCount) {
  SceneObject* comments = Part("Comments");
  SceneObject* count = Part("Hearts");
  ASSERT_TRUE(comments && count);
  for (const char* name : {"HeartStream", "HeartBurst"}) {
    SceneObject* hearts = Part(name);
    ASSERT_NE(hearts, nullptr);
    EXPECT_TRUE(PaintedBefore(comments, hearts)) << name;
    EXPECT_TRUE(PaintedBefore(hearts, count)) << name;
  }
  // The count painted after the panel covers none of it.
  const engine::Rect overlap = count->GetComponent<engine::RectTransform>()->ReferenceRect().Intersect(
      comments->GetComponent<engine::RectTransform>()->ReferenceRect());
  EXPECT_EQ(overlap.width * overlap.height, 0);
}

}  // namespace
