/*
 * Checks skeleton templates from JSON text to posed bones. Parsed SkeletonData is shared by a
 * Skeleton, which holds the pose, and an AnimationState, which holds the playing time: Update
 * advances the time, Apply writes the animated values into the skeleton, and UpdateWorldTransform
 * carries them down the bone chain. Most pose tests use one small template, kChain, whose numbers
 * are simple enough to follow by hand. The asset tests load the same format from files and depend
 * on process-wide state (resource folder, asset loader, main queue), which their fixture resets
 * around each test.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "platform/ScratchDir.h"
#include "platform/anim/AnimationState.h"
#include "platform/anim/Skeleton.h"
#include "platform/anim/SkeletonData.h"
#include "platform/core/Log.h"
#include "platform/core/MainQueue.h"
#include "platform/storage/AssetLoader.h"
#include "platform/storage/Resources.h"

using engine::AnimationState;
using engine::Curve;
using engine::Skeleton;
using engine::SkeletonData;

namespace {

// A refused text is recorded as a failure along with the parser's message, but the null result is
// still returned: gtest's ASSERT macros can't be used in a function that returns a value.
std::shared_ptr<const SkeletonData> Parse(const std::string& text) {
  std::string error;
  auto data = SkeletonData::Parse(text, "test.skel", error);
  EXPECT_TRUE(data) << error;
  return data;
}

// A three-bone chain: root moved right, an arm turned a quarter left, a hand along the arm.
const char* kChain = R"({"name": "chain",
  "bones": [{"name": "root", "x": 10},
            {"name": "arm", "parent": "root", "y": 5, "rotation": 90},
            {"name": "hand", "parent": "arm", "x": 2, "scaleX": 2}],
  "slots": [{"name": "hand", "bone": "hand", "color": "#FF000080"}],
  "animations": {
    "wave": {"bones": {"arm": {"rotate": [{"time": 0, "angle": 0}, {"time": 2, "angle": 90}]}}},
    "hop": {"bones": {"root": {"translate": [{"time": 0, "y": 0, "curve": "stepped"}, {"time": 1, "y": 10}]}},
            "slots": {"hand": {"color": [{"time": 0, "color": "#FFFFFFFF"}, {"time": 1, "color": "#000000FF"}]}}}
  }})";

// Compares with a tolerance because a 90° turn in float arithmetic doesn't give exact zeros and
// ones.
void ExpectNear(engine::Vector2 got, engine::Vector2 want) {
  EXPECT_NEAR(got.x, want.x, 1e-4f);
  EXPECT_NEAR(got.y, want.y, 1e-4f);
}

}  // namespace

TEST(SkeletonTest, BoneChainWorldTransformsComposeParentsFirst) {
  // No update call follows: the constructor already leaves the world transforms worked out for the
  // setup pose.
  Skeleton skeleton(Parse(kChain));
  // The arm turns 90°: its local x axis points up, so the hand two units along it sits above.
  ExpectNear(skeleton.FindBone("arm")->world.Apply({0, 0}), {10, 5});
  ExpectNear(skeleton.FindBone("hand")->world.Apply({0, 0}), {10, 7});
  // The hand's own doubled x scale acts along the turned axis.
  ExpectNear(skeleton.FindBone("hand")->world.Apply({1, 0}), {10, 9});
  // The template's #FF000080 becomes fractions of 255: red 255 / 255 = 1, and alpha 0x80 = 128 /
  // 255, about 0.502.
  EXPECT_EQ(skeleton.FindSlot("hand")->color.r, 1);
  EXPECT_EQ(skeleton.FindSlot("hand")->color.g, 0);
  EXPECT_NEAR(skeleton.FindSlot("hand")->color.a, 128 / 255.0f, 1e-6f);
  EXPECT_EQ(skeleton.FindSlot("nothing"), nullptr);
}

// Apply takes the fraction of time between two keys and returns the fraction of the value change.
// For a Bézier that time is the curve's x, not its parameter: at t = 0.25 the symmetric curve's
// parameter is about 0.225, whose height is 3 × 0.225² − 2 × 0.225³ ≈ 0.129. Using 0.25 directly
// as the parameter would give 0.156 and fail.
TEST(SkeletonTest, CurvesInterpolateBetweenKeys) {
  struct Case {
    Curve curve;
    float t, expected;
  } cases[] = {
      {{Curve::Kind::Linear}, 0.25f, 0.25f},
      {{Curve::Kind::Stepped}, 0.99f, 0.0f},
      {{Curve::Kind::Bezier, 0.42f, 0, 0.58f, 1}, 0.5f, 0.5f},      // ease in-out is symmetric
      {{Curve::Kind::Bezier, 0.42f, 0, 0.58f, 1}, 0.25f, 0.1291f},  // and slow at the start
      {{Curve::Kind::Bezier, 0.42f, 0, 1, 1}, 0.5f, 0.3154f},       // ease in only
      {{Curve::Kind::Bezier, 0.42f, 0, 0.58f, 1}, 1.0f, 1.0f},
  };
  // The tolerance leaves room for an approximate solution of the curve.
  for (const Case& c : cases) EXPECT_NEAR(c.curve.Apply(c.t), c.expected, 2e-3f) << "t = " << c.t;
}

TEST(SkeletonTest, LoopingAnimationWrapsAcrossItsEndAndAddsToTheSetupPose) {
  auto data = Parse(kChain);
  Skeleton skeleton(data);
  AnimationState state(data);
  ASSERT_TRUE(state.SetAnimation(0, "wave", true));
  state.Update(2.5f);  // 0.5 s into the second loop: a quarter of the way to +90°
  state.Apply(skeleton);
  // Time 2.5 wraps to 0.5 in the 2 s animation, so the key value is 90 × 0.5 / 2 = 22.5, added to
  // the arm's setup rotation of 90.
  EXPECT_NEAR(skeleton.FindBone("arm")->rotation, 90 + 22.5f, 1e-3f);

  state.SetAnimation(0, "wave", false);
  state.Update(5);  // not looping: holds the last key
  state.Apply(skeleton);
  // The last key's 90 on top of the setup 90. The skeleton still held 112.5 from the Apply before,
  // so adding to the current pose instead of the setup pose would give 202.5. A looping play would
  // be at 1 s here, giving 135.
  EXPECT_NEAR(skeleton.FindBone("arm")->rotation, 180, 1e-3f);
}

TEST(SkeletonTest, SteppedTranslateAndSlotColourKeys) {
  auto data = Parse(kChain);
  Skeleton skeleton(data);
  AnimationState state(data);
  state.SetAnimation(0, "hop", true);
  state.Update(0.5f);
  state.Apply(skeleton);
  EXPECT_FLOAT_EQ(skeleton.FindBone("root")->y, 0);  // stepped: holds until the next key
  // Halfway from white to black. The colour keys name no curve and blend linearly, while the
  // translate key beside them is stepped.
  EXPECT_NEAR(skeleton.FindSlot("hand")->color.r, 0.5f, 1e-4f);
  // Apply has changed local values, so the world transforms are worked out again before they are
  // read. The hand stays at (10, 7) because the root's y is still 0; a linear blend would have
  // raised it by 5 to (10, 12). The root's x of 10 also survives, as the translate keys leave x
  // out.
  skeleton.UpdateWorldTransform();
  ExpectNear(skeleton.FindBone("hand")->world.Apply({0, 0}), {10, 7});
}

TEST(SkeletonTest, UnknownAnimationLeavesTheTrackAlone) {
  auto data = Parse(kChain);
  AnimationState state(data);
  state.SetAnimation(0, "wave", true);
  engine::LogCapture log;
  // A failed request returns null and logs once, but must not clear or replace what the track is
  // playing.
  EXPECT_EQ(state.SetAnimation(0, "dance", true), nullptr);
  EXPECT_EQ(log.Count("no animation \"dance\""), 1);
  // Stops the test here on null, because the next line dereferences the entry.
  ASSERT_TRUE(state.GetCurrent(0));
  EXPECT_EQ(state.GetCurrent(0)->animation->name, "wave");
}

TEST(SkeletonTest, MalformedTemplatesAreRefusedNamingTheElement) {
  // Each text breaks one rule, and the expected error holds the path to the offending element, by
  // index and name where it has both. Parents must be earlier bones, which is what lets a single
  // pass in list order compute a parent before its children.
  struct Case {
    const char* text;
    const char* error;
  } cases[] = {
      {"[1, 2]", "not a JSON object"},
      {R"({"bones": []})", "bones: a skeleton needs at least one bone"},
      {R"({"bones": [{"name": "a"}, {"name": "b", "parent": "c"}]})", "bones[1] \"b\".parent: \"c\" is not an earlier bone"},
      {R"({"bones": [{"name": "a"}, {"name": "b"}]})", "bones[1] \"b\": only the first bone may be without a parent"},
      {R"({"bones": [{"name": "a", "x": "far"}]})", "bones[0] \"a\".x: expected a number"},
      {R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "z"}]})", "slots[0] \"s\".bone: no bone \"z\""},
      {R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "a", "color": "red"}]})",
       "slots[0] \"s\".color: expected a colour"},
      {R"({"bones": [{"name": "a"}], "animations": {"idle": {"bones": {"a": {"spin": [{"time": 0}]}}}}})",
       "animations \"idle\".bones \"a\".spin: expected rotate, translate or scale"},
      {R"({"bones": [{"name": "a"}], "animations": {"idle": {"bones": {"a": {"rotate": [{"time": 1}, {"time": 0}]}}}}})",
       "animations \"idle\".bones \"a\".rotate[1].time: keys must be in increasing time"},
      {R"({"bones": [{"name": "a"}], "animations": {"idle": {"bones": {"a": {"rotate": [{"time": 0, "curve": [2, 0, 0, 1]}]}}}}})",
       "rotate[0].curve: Bézier times must lie in 0..1"},
  };
  for (const Case& c : cases) {
    // Declared inside the loop so that a message left by one case can't satisfy the next.
    std::string error;
    EXPECT_EQ(SkeletonData::Parse(c.text, "bad.skel", error), nullptr) << c.text;
    // Searches for a fragment, so the message may carry more around it, such as the file name.
    EXPECT_NE(error.find(c.error), std::string::npos) << "got: " << error;
  }
}

// Points the global resource folder at a scratch directory. Assets and queued callbacks are
// cleared on both sides of a test so that none leak in or out, and the default folder is restored
// while dir_ still exists, since members are destroyed after TearDown.
class SkeletonAssetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(dir_ / "skeletons");
    engine::Resources::SetFolder(dir_.path());
    engine::AssetLoader::Clear();
    engine::MainQueue::Clear();
  }
  void TearDown() override {
    engine::AssetLoader::Clear();
    engine::MainQueue::Clear();
    engine::Resources::SetFolder(PINAFORE_DEFAULT_ASSETS);
  }
  ScratchDir dir_;
};

TEST_F(SkeletonAssetTest, LoadsSyncAndAsyncThroughTheAssetLoader) {
  // The stream is a temporary, so it is flushed and closed at the end of this statement, before
  // the loader opens the file.
  std::ofstream(dir_ / "skeletons/chain.skel") << kChain;
  auto sync = std::dynamic_pointer_cast<const SkeletonData>(engine::AssetLoader::Load("skeletons/chain.skel"));
  ASSERT_TRUE(sync);
  EXPECT_EQ(sync->bones.size(), 3u);

  // A different file name, so the async load can't be answered by the asset that was just loaded.
  std::ofstream(dir_ / "skeletons/other.skel") << kChain;
  auto handle = engine::AssetLoader::LoadAsync("skeletons/other.skel");
  std::shared_ptr<const engine::Asset> got;
  // The handler writes to a local by reference, so the queue has to be drained before this test
  // returns.
  handle->OnCompleted([&](std::shared_ptr<const engine::Asset> asset) { got = asset; });
  EXPECT_FALSE(got);  // completes on the next drain
  engine::MainQueue::Drain();
  EXPECT_TRUE(std::dynamic_pointer_cast<const SkeletonData>(got));
}

TEST_F(SkeletonAssetTest, MalformedFileIsRefusedWithFileAndElement) {
  std::ofstream(dir_ / "skeletons/bad.skel") << R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "q"}]})";
  engine::LogCapture log;
  EXPECT_EQ(engine::AssetLoader::Load("skeletons/bad.skel"), nullptr);
  // The log must name both the file and the element within it, once each.
  EXPECT_EQ(log.Count("skeletons/bad.skel"), 1);
  EXPECT_EQ(log.Count("slots[0] \"s\".bone: no bone \"q\""), 1);
}

TEST_F(SkeletonAssetTest, MissingPictureLeavesThatAttachmentEmptyWithOneWarning) {
  std::filesystem::create_directories(dir_ / "sprites");
  std::ofstream(dir_ / "skeletons/shirt.skel") << R"({"bones": [{"name": "root"}],
    "slots": [{"name": "front", "bone": "root", "attachment": {"picture": "sprites/gone.png", "width": 10, "height": 4}},
              {"name": "back", "bone": "root"}]})";
  engine::LogCapture log;
  auto data = std::dynamic_pointer_cast<const SkeletonData>(engine::AssetLoader::Load("skeletons/shirt.skel"));
  ASSERT_TRUE(data);
  // The attachment itself survives without its picture; only its sprite is null. The slot "back"
  // never had an attachment, and the single log line shows that this alone raises no warning.
  ASSERT_TRUE(data->slots[0].attachment);
  EXPECT_EQ(data->slots[0].attachment->sprite, nullptr);
  EXPECT_EQ(log.Count("sprites/gone.png"), 1);
  EXPECT_EQ(log.Lines().size(), 1u);
}
