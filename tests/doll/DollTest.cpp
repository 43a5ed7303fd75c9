/*
 * Tests the Doll without save data or panels: codes and colours go in through Init, InitAsync and
 * the Update methods, and the shown items, slot colours, tracks and poses are read back. Changing
 * a garment and choosing the pose are separate steps, so tests that swap garments one by one call
 * RestartAnim before they look at the pose. Work that components do on their first frame, such as
 * the skin and the hair's observing, needs a frame to run first. The garments' poses come from the
 * fixture's catalogue.
 */
#include "doll/Doll.h"

#include <cmath>

#include "doll/BodyColor.h"
#include "doll/DollFixture.h"
#include "doll/Hair.h"
#include "framework/ColorJsonConverter.h"

using doll_test::DollFixture;
using engine::Color;

namespace {
constexpr Color kRed{1, 0, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};
}  // namespace

TEST_F(DollFixture, WithoutGarmentsTheBodyDrawsARandomPoseAndKeepsIt) {
  doll->Init(Dressed());
  ::DollPose pose = doll->body->DollPose();
  EXPECT_NE(pose, ::DollPose::pose0);
  EXPECT_EQ(Playing(doll->body.get()), "idle_" + std::string(DollPoseName(pose)));
  EXPECT_EQ(doll->body->animationName, Playing(doll->body.get()));
  // With no garment to dictate a pose, a restart must reuse the one drawn by Init; five rounds
  // make a fresh draw on each restart very likely to show.
  for (int i = 0; i < 5; ++i) {
    doll->RestartAnim();
    EXPECT_EQ(doll->body->DollPose(), pose);
  }
  // The drawn pose belongs to the body's skeleton; the hair keeps its plain idle.
  EXPECT_EQ(Playing(doll->hairFront.get()), "idle");
}

// A doll that holds both (stored before the rule) shows her long skirt; from then on the
// garment put on last takes off the ones it excludes, and taking one off brings nothing back
// on the Doll itself (the edited doll's data does that, see the save data's tests).
TEST_F(DollFixture, TheLongSkirtAndTheUpperGarmentsExcludeEachOtherTheLatestWins) {
  DollData d = Dressed();
  d.tShirt.code = "TShirt_00001";
  d.jacket.code = "Jacket_00001";
  d.shortSkirt.code = "ShortSkirt_00001";
  d.longSkirt.code = "LongSkirt_00001";
  doll->Init(d);
  EXPECT_TRUE(doll->longSkirt->item);
  EXPECT_FALSE(doll->tShirt->item || doll->jacket->item || doll->shortSkirt->item);
  EXPECT_EQ(doll->body->DollPose(), ::DollPose::pose4);

  // T-shirt 2 carries pose0 and the jacket pose2, so with both on only the jacket has a pose to
  // give. Either one is enough to push the long skirt off.
  doll->UpdateTShirt("TShirt_00002");
  doll->UpdateJacket("Jacket_00001");
  EXPECT_FALSE(doll->longSkirt->item);
  EXPECT_TRUE(doll->tShirt->item && doll->jacket->item);
  doll->RestartAnim();
  EXPECT_EQ(doll->body->DollPose(), ::DollPose::pose2) << "the jacket dictates";

  doll->UpdateLongSkirt("LongSkirt_00001");
  EXPECT_FALSE(doll->tShirt->item || doll->jacket->item);
  doll->UpdateLongSkirt("");
  EXPECT_FALSE(doll->longSkirt->item || doll->tShirt->item);
  // Shown looks at the path's own object, not at its item: a garment is taken off by dropping the
  // item, and the path stays active for the next one.
  for (const char* path : {"LongSkirt", "TShirt", "Jacket", "ShortSkirt"}) EXPECT_TRUE(Shown(path)) << path;
}

// Wearing a garment whose pose is pose0 differs from wearing none: the first plays the plain idle,
// the second makes the body draw one of the other poses.
TEST_F(DollFixture, AGarmentWithoutAPosePlaysIdleAndTakingItOffDrawsANewPose) {
  doll->Init(Dressed());
  doll->UpdateTShirt("TShirt_00002");
  doll->RestartAnim();
  EXPECT_EQ(doll->body->DollPose(), ::DollPose::pose0);
  EXPECT_EQ(Playing(doll->body.get()), "idle");
  doll->UpdateTShirt("");
  doll->RestartAnim();
  EXPECT_NE(doll->body->DollPose(), ::DollPose::pose0);
  EXPECT_NE(Playing(doll->body.get()), "idle");
}

TEST_F(DollFixture, ReapplyingTheShownCodeTouchesNothing) {
  DollData d = Dressed();
  d.tShirt.code = "TShirt_00001";
  d.hat.code = "Hat_00001";
  doll->Init(d);
  doll->UpdateTShirtColor(kRed);
  // Half a second moves the track away from its start, so a restart caused by the repeated code
  // would show as a changed time.
  test.Seconds(0.5);
  engine::SkeletonAnimation* instance = doll->tShirt->item.get();
  float time = instance->AnimationState()->GetCurrent(0)->time;
  engine::Sprite hat = doll->hat->item->sprite;

  doll->UpdateTShirt("TShirt_00001");
  doll->UpdateHat("Hat_00001");
  EXPECT_EQ(doll->tShirt->item.get(), instance);
  EXPECT_EQ(doll->tShirt->item->Skeleton()->slots()[0].color, kRed);
  EXPECT_FLOAT_EQ(instance->AnimationState()->GetCurrent(0)->time, time);
  EXPECT_EQ(doll->hat->item->sprite, hat);
}

// The code has to be looked up before the exclusion rule runs. Otherwise TShirt_09999 would take
// the long skirt off and put nothing in its place.
TEST_F(DollFixture, AnUnknownCodeChangesNothingNotEvenTheLayering) {
  DollData d = Dressed();
  d.longSkirt.code = "LongSkirt_00001";
  d.hat.code = "Hat_00001";
  doll->Init(d);
  doll->UpdateTShirt("TShirt_09999");
  doll->UpdateHat("Hat_09999");
  EXPECT_FALSE(doll->tShirt->item);
  EXPECT_TRUE(doll->longSkirt->item);
  EXPECT_EQ(doll->hat->dressData->code, "Hat_00001");
  EXPECT_TRUE(doll->hat->item->sceneObject().activeSelf());
}

TEST_F(DollFixture, InitTintsBothHairLayersWithTheFrontColourInitAsyncEachWithItsOwn) {
  DollData d = Dressed();
  d.hairFront.color = kRed;
  d.hairBeside.color = kBlue;
  doll->Init(d);
  EXPECT_EQ(SlotColor(doll->hairFront.get(), "hair_10"), kRed);
  EXPECT_EQ(SlotColor(doll->hairBeside.get(), "hair_10"), kRed);

  // A second doll is used so that no tint left by Init on the first can pass for the work of
  // InitAsync.
  Doll* other = scenes::CreateDoll(nullptr, &db);
  test.Frames(1);
  other->InitAsync(d);  // the templates are loaded already: completes inside the call
  EXPECT_EQ(SlotColor(other->hairFront.get(), "hair_10"), kRed);
  EXPECT_EQ(SlotColor(other->hairBeside.get(), "hair_10"), kBlue);
}

TEST_F(DollFixture, InitAsyncShowsThePartsOnALaterFrameAndTheLatestRequestWins) {
  DollData d = Dressed();
  d.tShirt.code = "TShirt_00001";
  d.hat.code = "Hat_00001";
  doll->InitAsync(d);
  EXPECT_FALSE(doll->body->item);  // nothing loaded yet
  // The data of the requested item is set at once while the item itself waits for its template, so
  // dressData without an item means that a load is under way.
  EXPECT_EQ(doll->body->dressData->code, "Body_00001");
  doll->UpdateHairFront("HairFront_00002");  // asked again before the first load completes
  test.Frames(1);
  ASSERT_TRUE(doll->body->item);
  EXPECT_EQ(doll->hairFront->dressData->code, "HairFront_00002");
  EXPECT_EQ(doll->hairFront->sceneObject().ChildCount(), 1) << "the stale front hair was dropped";
  EXPECT_TRUE(doll->hat->item->sceneObject().activeSelf());
  EXPECT_EQ(doll->body->DollPose(), ::DollPose::pose1);  // the T-shirt's
}

TEST_F(DollFixture, AnItemWhoseTemplateCannotLoadShowsNothingWithOneWarning) {
  doll->Init(Dressed());
  // Capturing starts after Init, and the jacket is asked for twice, so a count of 1 shows that the
  // second request does not repeat the warning.
  engine::LogCapture log;
  doll->UpdateJacket("Jacket_00002");
  doll->UpdateJacket("Jacket_00002");
  doll->RestartAnim();
  EXPECT_FALSE(doll->jacket->item);
  EXPECT_EQ(log.Count("skeletons/jacket/Gone.skel"), 1);
  EXPECT_NE(doll->body->DollPose(), ::DollPose::pose3) << "a garment that shows nothing does not dictate";
}

TEST_F(DollFixture, SetColorWhitensTheSkeletonAndSparesTheListedSlots) {
  DollData d = Dressed();
  d.tShirt.code = "TShirt_00001";
  doll->Init(d);
  doll->tShirt->ignoreChangeColorSlots = {"sleeve_l"};
  // The skeleton's own colour is set to blue so that the test can see it put back to white; the
  // red then sits on the slots alone, where single slots can be left out.
  doll->tShirt->item->Skeleton()->color = kBlue;
  doll->UpdateTShirtColor(kRed);
  EXPECT_EQ(doll->tShirt->item->Skeleton()->color, Color::White());
  EXPECT_EQ(SlotColor(doll->tShirt.get(), "sleeve_r"), kRed);
  EXPECT_EQ(SlotColor(doll->tShirt.get(), "sleeve_l"), Color::White());
}

// Saved colours keep their meaning: white (nothing picked, every older save) shows a garment
// in its own colour, a picked colour replaces it rather than mixing with it.
TEST_F(DollFixture, AnUncolouredGarmentShowsItsOwnColourAndAPickedColourReplacesIt) {
  // The same strings stand in the fixture's catalogue for ShortSkirt_00002 and Pants_00002. The
  // skirt goes from rose to red once a colour is picked, and the trousers go from blue back to
  // cornflower once white is set.
  const Color rose = Kova::ColorJsonConverter::Read("#EC7F9CFF");
  const Color cornflower = Kova::ColorJsonConverter::Read("#7FA5E8FF");
  DollData d = Dressed();
  d.shortSkirt.code = "ShortSkirt_00002";
  d.pants.code = "Pants_00002";
  d.pants.color = kBlue;
  doll->Init(d);
  EXPECT_EQ(SlotColor(doll->shortSkirt.get(), "skirt"), rose);
  EXPECT_EQ(doll->pants->item->color, kBlue);
  doll->UpdateShortSkirtColor(kRed);
  doll->UpdatePantsColor(Color::White());
  EXPECT_EQ(SlotColor(doll->shortSkirt.get(), "skirt"), kRed);
  EXPECT_EQ(doll->pants->item->color, cornflower);
  doll->UpdateTShirt("TShirt_00001");  // designed white: white is white
  doll->UpdateTShirtColor(Color::White());
  EXPECT_EQ(SlotColor(doll->tShirt.get(), "top"), Color::White());
}

// The idle breathes: the chest swells and the shoulders rise, the top swells with her, and the
// head stays where the flat face pictures are.
TEST_F(DollFixture, TheIdleBreathesInTheChestWhileTheHeadStaysOnTheFace) {
  DollData d = Dressed();
  d.tShirt.code = "TShirt_00001";
  doll->Init(d);
  // Returns the transform by value, so what is read before the wait stays as it was while the
  // skeleton moves on.
  auto world = [](DollPathSkeletonAnimation* path, const char* bone) {
    engine::Bone* found = path->item->Skeleton()->FindBone(bone);
    EXPECT_TRUE(found) << bone;
    return found ? found->world : engine::Affine2D{};
  };
  const engine::Affine2D chest0 = world(doll->body.get(), "chest"), head0 = world(doll->body.get(), "head");
  const engine::Affine2D shoulder0 = world(doll->body.get(), "upperArm_r");
  test.Seconds(1.0);  // the deepest breath
  const engine::Affine2D chest1 = world(doll->body.get(), "chest"), head1 = world(doll->body.get(), "head");
  const engine::Affine2D shoulder1 = world(doll->body.get(), "upperArm_r");
  // The chest must grow by more than one percent in height: from 1.0 it has to pass 1.01.
  EXPECT_GT(chest1.d, chest0.d * 1.01f);
  EXPECT_NEAR(world(doll->tShirt.get(), "chest").d, chest1.d, 1e-4f) << "the top breathes with her";
  const float rise = std::hypot(shoulder1.tx - shoulder0.tx, shoulder1.ty - shoulder0.ty);
  // The head's limit below is a twentieth of this rise, so the rise must be above zero for that
  // comparison to mean anything.
  EXPECT_GT(rise, 0.0f);
  EXPECT_LT(std::hypot(head1.tx - head0.tx, head1.ty - head0.ty), rise * 0.05f);
  EXPECT_NEAR(head1.d, head0.d, 1e-3f);
  EXPECT_NEAR(head1.a, head0.a, 1e-3f);
}

TEST_F(DollFixture, TheBodyTakesItsSkinOnItsFirstFrameExceptTheUnderwear) {
  doll->Init(Dressed());
  auto* bodyColor = doll->body->item->sceneObject().GetComponent<BodyColor>();
  ASSERT_TRUE(bodyColor);
  // If the skin were white, the tinted head and the untinted underwear could not be told apart
  // below.
  EXPECT_NE(bodyColor->skinColor, Color::White());
  test.Frames(1);
  EXPECT_EQ(SlotColor(doll->body.get(), "head"), bodyColor->skinColor);
  EXPECT_EQ(SlotColor(doll->body.get(), "dolot"), Color::White());
}

TEST_F(DollFixture, HairTakesTheColourOfItsEvent) {
  doll->Init(Dressed());
  test.Frames(1);  // hair observes from its first frame
  Kova::Utilities::NotificationCenter::DefaultCenter()->PostNotification(nullptr, Hair::NotificationChannel, kBlue);
  test.Frames(1);
  EXPECT_EQ(SlotColor(doll->hairFront.get(), "hair_10"), kBlue);
  EXPECT_EQ(SlotColor(doll->hairBeside.get(), "hair_10"), kBlue);
}
