// Feedback timing forwards, in reverse and after a revert; destination moves, restore,
// stop, events and the waitable routine.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/anim/CalmMotion.h"
#include "platform/anim/FeedbackPlayer.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "support/TestEngine.h"

namespace {

using engine::FeedbackPlayer;
using engine::Vector3;

// Each test gets a fresh engine, one target object and a player on it. Time moves only through
// test.Frames(n) at 0.05 s a frame, so a duration of 0.5 s is exactly 10 frames and every expected
// value can be worked out by hand. The engine is declared first because members are built in order
// and the other two need it running.
struct Feedbacks : ::testing::Test {
  testing_support::TestEngine test{0.05};  // 20 frames a second
  engine::SceneObject* target = engine::SceneObject::Create("Target");
  FeedbackPlayer* player = target->AddComponent<FeedbackPlayer>();

  float ScaleX() const { return target->transform().localScale.x; }
  // Scale 0 → 2 in the first half second, then 2 → 1 in the second.
  void AddPopIn() {
    // The second feedback's delay equals the first one's duration and it starts at the scale the
    // first ends on, so the two join without a jump into one play of 1 s, or 20 frames.
    player->Add(engine::ScaleFeedback(*target, {0, 0, 1}, {2, 2, 1}, {.duration = 0.5, .ease = engine::Ease::Linear}));
    player->Add(engine::ScaleFeedback(*target, {2, 2, 1}, {1, 1, 1},
                                      {.duration = 0.5, .delay = 0.5, .ease = engine::Ease::Linear}));
  }
};

TEST_F(Feedbacks, SequenceForwardsReverseAndRevert) {
  AddPopIn();
  // directionAfter tells a single reversed play from a lasting change: PlayInReverse leaves the
  // player's own direction at Forwards, while Revert turns it round for the plays that follow.
  struct Case {
    const char* how;
    std::vector<float> expected;  // scale x at 0, 0.25, 0.5, 0.75, 1.0 s
    FeedbackPlayer::Direction directionAfter;
  };
  // Played backwards, time t shows the forward sequence at 1 - t: at 0.25 s that is forward 0.75
  // s, halfway from 2 to 1, hence 1.5. The cases share one player, so "revert" comes last; a case
  // after it would begin with the direction already turned.
  const Case cases[] = {
      {"forwards", {0, 1, 2, 1.5f, 1}, FeedbackPlayer::Direction::Forwards},
      // Reversed, the sequence runs like a film backwards: first 1 → 2, then 2 → 0.
      {"reverse", {1, 1.5f, 2, 1, 0}, FeedbackPlayer::Direction::Forwards},
      {"revert", {1, 1.5f, 2, 1, 0}, FeedbackPlayer::Direction::Backwards},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    // The case before may have ended elsewhere (the reversed play ends at 0). From a scale of 1,
    // the forwards case can show that Play itself writes the start value 0, before any frame has
    // run.
    target->transform().localScale = {1, 1, 1};
    if (std::string(c.how) == "forwards") player->Play();
    if (std::string(c.how) == "reverse") player->PlayInReverse();
    if (std::string(c.how) == "revert") {
      player->Revert();
      player->Play();
    }
    EXPECT_FLOAT_EQ(ScaleX(), c.expected[0]) << "a feedback at delay 0 sets its start value at once";
    for (size_t i = 1; i < c.expected.size(); ++i) {
      // 5 frames of 0.05 s make the 0.25 s between two expected values.
      test.Frames(5);
      EXPECT_NEAR(ScaleX(), c.expected[i], 1e-4) << "at " << i * 0.25 << " s";
    }
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_EQ(player->direction(), c.directionAfter);
  }
}

// Calm motion: the moves do not travel. An entrance (forwards) puts them at their end at
// once and an exit (in reverse) at its end, the fades play their whole length, and a scale
// that goes and comes back (the theme tile's spin) never shows.
TEST_F(Feedbacks, UnderCalmMotionMovesJumpWhileFadesPlay) {
  // The calm setting is global to the program, so a scope object switches it off again however the
  // test is left; otherwise later tests would see their moves jump.
  struct CalmScope {
    CalmScope() { engine::SetCalmMotion(true); }
    ~CalmScope() { engine::SetCalmMotion(false); }
  } calm;
  auto* rect = engine::CreateUIObject("Card", target);
  auto* group = target->AddComponent<engine::CanvasGroup>();
  // The fade is the longest feedback, so it sets the length of the play: 0.5 s, 10 frames. The
  // shorter 0.3 s move must still hold until the fade is over when the play is reversed.
  player->Add(engine::AlphaFeedback(*group, 0, 1, {.duration = 0.5, .ease = engine::Ease::Linear}));
  player->Add(engine::ScaleFeedback(*target, {0.5f, 0.5f, 1}, {1, 1, 1}, {.duration = 0.5}));
  player->Add(engine::AnchoredPositionFeedback(*rect, {0, -80}, {0, 0}, {.duration = 0.3}));
  int completed = 0;
  player->onComplete.AddListener([&] { ++completed; });

  player->Play();
  EXPECT_FLOAT_EQ(ScaleX(), 1) << "the entrance's scale is at its end at once";
  EXPECT_EQ(rect->anchoredPosition, (engine::Vector2{0, 0}));
  test.Frames(5);
  EXPECT_NEAR(group->alpha, 0.5f, 1e-4) << "the fade plays";
  EXPECT_FLOAT_EQ(ScaleX(), 1);
  test.Frames(5);
  EXPECT_FALSE(player->IsPlaying());
  EXPECT_EQ(completed, 1);

  // In reverse the fade goes from 1 to 0, so 5 frames leave it at 0.5. The moves may jump to their
  // start values only after 10 frames, or the card would leave its place while still visible.
  player->PlayInReverse();
  test.Frames(5);
  EXPECT_FLOAT_EQ(ScaleX(), 1) << "the exit's moves wait while it fades";
  EXPECT_NEAR(group->alpha, 0.5f, 1e-4);
  test.Frames(5);
  EXPECT_EQ(completed, 2);
  EXPECT_FLOAT_EQ(ScaleX(), 0.5f) << "and are at their start once it has faded";
  EXPECT_EQ(rect->anchoredPosition, (engine::Vector2{0, -80}));

  FeedbackPlayer* spin = engine::SceneObject::Create("Tile")->AddComponent<FeedbackPlayer>();
  engine::SceneObject& tile = spin->sceneObject();
  spin->Add(engine::ScaleFeedback(tile, {1, 1, 1}, {0.05f, 1.06f, 1}, {.duration = 0.2}));
  spin->Add(engine::ScaleFeedback(tile, {0.05f, 1.06f, 1}, {1, 1, 1}, {.duration = 0.2, .delay = 0.2}));
  spin->Play();
  // The scale is checked before each step, so the first look comes right after Play, with no frame
  // run. Ten frames are 0.5 s, longer than the 0.4 s the two halves would take if they travelled.
  for (int frame = 0; frame < 10; ++frame, test.Frames(1))
    EXPECT_EQ(tile.transform().localScale, (Vector3{1, 1, 1})) << "frame " << frame;
  EXPECT_FALSE(spin->IsPlaying()) << "a play of moves only ends at once";
}

TEST_F(Feedbacks, NotSteppedInTheFramePlayWasCalled) {
  // 0.1 s is only two frames, so one step too many shows: after the first frame the scale must be
  // 0.5, and an extra step during Play would already have brought it to 1.
  player->Add(engine::ScaleFeedback(*target, {0, 0, 1}, {1, 1, 1}, {.duration = 0.1, .ease = engine::Ease::Linear}));
  player->Play();
  test.Frames(1);
  EXPECT_NEAR(ScaleX(), 0.5f, 1e-4);
  EXPECT_TRUE(player->IsPlaying());
  test.Frames(1);
  EXPECT_FLOAT_EQ(ScaleX(), 1);
  EXPECT_FALSE(player->IsPlaying()) << "ends in the frame its duration is reached, not one later";
}

TEST_F(Feedbacks, MoveToStartsFromWhereTheTargetIsAndReverseGoesBack) {
  auto& move = player->Add(engine::MoveToFeedback(*target, {10, 0, 0}, {.duration = 0.5}));
  // Moved after the feedback was added, so a start read at Add would be 0. The 4 found in
  // move.from below shows that it is read when the play begins.
  target->transform().localPosition = {4, 0, 0};
  player->Play();
  test.Frames(10);
  EXPECT_EQ(target->transform().localPosition, (Vector3{10, 0, 0}));
  EXPECT_EQ(move.from, (Vector3{4, 0, 0}));
  // The reversed play must keep the recorded start. Reading it afresh would give 10, where the
  // target now stands, and it would not move at all.
  player->PlayInReverse();
  test.Frames(10);
  EXPECT_EQ(target->transform().localPosition, (Vector3{4, 0, 0}));
  ASSERT_EQ(player->FeedbacksOf(engine::FeedbackKind::Position).size(), 1u);
  EXPECT_TRUE(player->FeedbacksOf(engine::FeedbackKind::Scale).empty());
}

TEST_F(Feedbacks, SingleFeedbackPlaysAloneThroughThePlayer) {
  auto& move = player->Add(engine::MoveToFeedback(*target, {10, 0, 0}, {.duration = 0.5, .delay = 1}));
  move.Play();  // its own timeline: the delay still counts
  // 20 frames use up just the 1 s delay, so the target still stands at 0; the next 10 cover the
  // 0.5 s move.
  test.Frames(20);
  EXPECT_EQ(target->transform().localPosition, (Vector3{0, 0, 0}));
  test.Frames(10);
  EXPECT_EQ(target->transform().localPosition, (Vector3{10, 0, 0}));
}

TEST_F(Feedbacks, RestoreStopAndEvents) {
  AddPopIn();
  // No feedback here ever produces a scale of 3, so finding it again after Restore can only come
  // from the remembered value.
  target->transform().localScale = {3, 3, 1};
  int starts = 0, completes = 0;
  player->onStart.AddListener([&] { ++starts; });
  int id = player->onComplete.AddListener([&] { ++completes; });

  player->Play();
  test.Frames(5);
  player->Stop();
  EXPECT_FALSE(player->IsPlaying());
  float stoppedAt = ScaleX();
  test.Frames(5);
  EXPECT_FLOAT_EQ(ScaleX(), stoppedAt) << "a stopped play leaves the target where it was";
  EXPECT_EQ(completes, 0) << "a stop is not a completion";

  player->Restore();
  EXPECT_FLOAT_EQ(ScaleX(), 3) << "restore brings back the value from before the first play";

  player->Play();
  test.Frames(20);
  // Both plays started, but only the second ran to its end, hence two starts and one completion.
  EXPECT_EQ(starts, 2);
  EXPECT_EQ(completes, 1);
  player->onComplete.RemoveListener(id);
  player->Play();
  test.Frames(20);
  EXPECT_EQ(completes, 1);
}

TEST_F(Feedbacks, DestroyedTargetIsSkipped) {
  auto* other = engine::SceneObject::Create("Other");
  player->Add(engine::ScaleFeedback(*other, {0, 0, 1}, {1, 1, 1}, {.duration = 0.5}));
  engine::Destroy(other);
  player->Play();
  // 12 frames are 0.6 s, past the 0.5 s duration: a feedback whose target is gone must not keep
  // the player running.
  test.Frames(12);
  EXPECT_FALSE(player->IsPlaying());
}

TEST_F(Feedbacks, UiRectsColoursAndAlphasReachTheirEnds) {
  engine::RectTransform* rt = engine::CreateUIObject("Panel", nullptr);
  auto* image = rt->sceneObject().AddComponent<engine::Image>();
  auto* group = rt->sceneObject().AddComponent<engine::CanvasGroup>();
  image->color = {1, 0, 0, 1};
  engine::FeedbackTiming linear{.duration = 0.5, .ease = engine::Ease::Linear};
  player->Add(engine::AnchoredPositionFeedback(*rt, {0, -400}, {0, 0}, linear));
  player->Add(engine::SizeFeedback(*rt, {100, 100}, {300, 200}, linear));
  player->Add(engine::AlphaFeedback(*image, 1, 0.5f, linear));
  player->Add(engine::AlphaFeedback(*group, 0, 1, linear));
  player->Play();
  // Halfway through the linear 0.5 s: y from -400 to 0 gives -200, the size lies midway at 200 by
  // 150, and the image's alpha from 1 to 0.5 gives 0.75.
  test.Frames(5);
  EXPECT_EQ(rt->anchoredPosition, (engine::Vector2{0, -200}));
  EXPECT_EQ(rt->sizeDelta, (engine::Vector2{200, 150}));
  EXPECT_FLOAT_EQ(image->color.a, 0.75f);
  EXPECT_FLOAT_EQ(image->color.r, 1) << "an alpha feedback keeps the colour";
  EXPECT_FLOAT_EQ(group->alpha, 0.5f);
  // The image now has two feedbacks writing its alpha: the earlier one ends at 0.5, this one at 1.
  // The expected final alpha of 1 depends on the order in which they were added.
  player->Add(engine::ColorFeedback(*image, {1, 1, 1, 1}, {0, 0, 1, 1}, linear));
  player->Play();
  test.Frames(10);
  EXPECT_EQ(image->color, (engine::Color{0, 0, 1, 1})) << "the later feedback on the same value wins";
  EXPECT_FLOAT_EQ(group->alpha, 1);
}

TEST_F(Feedbacks, AShakeSwingsBothWaysDiesAwayAndEndsWhereItStood) {
  auto* rect = engine::CreateUIObject("Box", target);
  rect->anchoredPosition = {10, 5};
  player->Add(engine::ShakeFeedback(*rect, 20, 2, {.duration = 1}));
  float left = 0, right = 0, late = 0;
  for (int round = 0; round < 2; ++round) {  // played again from the start, mid-swing
    // The second Play comes after 7 frames, with the box off its place. It must still swing around
    // x = 10; taking the displaced x as the new centre would leave the box beside its place at the
    // end.
    player->Play();
    for (int frame = 0; frame < 22; ++frame) {
      test.Frames(1);
      const float swing = rect->anchoredPosition.x - 10;
      left = std::min(left, swing);
      right = std::max(right, swing);
      // Only the second round gets this far. From frame 16 on, at least 0.85 s of the 1 s have
      // passed, so this catches the last swings alone.
      if (frame >= 16) late = std::max(late, std::abs(swing));
      EXPECT_EQ(rect->anchoredPosition.y, 5);
      if (round == 0 && frame == 6) break;
    }
  }
  EXPECT_GT(right, 8);
  EXPECT_LT(left, -8);
  EXPECT_LT(late, 6) << "the swings die away";
  EXPECT_EQ(rect->anchoredPosition, (engine::Vector2{10, 5}));
}

class Waiter : public engine::Component {
 public:
  engine::Ref<FeedbackPlayer> player;
  // -1 means the routine has not come past its wait; frame counts are not negative, so the two
  // cannot be confused.
  long endedAt = -1;
  engine::Routine Run() {
    co_await player->PlayRoutine();
    endedAt = engine::Time::frameCount();
  }
};

TEST_F(Feedbacks, PlayRoutineEndsWithThePlayOrWithThePlayer) {
  player->Add(engine::ScaleFeedback(*target, {0, 0, 1}, {1, 1, 1}, {.duration = 0.5}));
  auto* waiter = engine::SceneObject::Create("Waiter")->AddComponent<Waiter>();
  waiter->player = player;
  test.Frames(1);
  long started = engine::Time::frameCount();
  waiter->StartRoutine(waiter->Run());
  // The 0.5 s play takes 10 frames. Nine must leave the routine waiting, and the two after them go
  // past the end, so the recorded frame shows exactly when it resumed.
  test.Frames(9);
  EXPECT_EQ(waiter->endedAt, -1);
  test.Frames(2);
  EXPECT_EQ(waiter->endedAt, started + 10) << "the player ends at frame +10, the routine resumes that frame";

  waiter->endedAt = -1;
  waiter->StartRoutine(waiter->Run());
  // This takes the player with it, while the waiter lives on its own object. Two frames are far
  // short of the 10 the play needs, so the routine can only have gone on because the player went
  // away.
  engine::Destroy(target);
  test.Frames(2);
  EXPECT_NE(waiter->endedAt, -1) << "a routine waiting on a destroyed player goes on";
}

}  // namespace
