// The celebration of a pick on the stage's doll: stars where the item sits on her (a hat high,
// shoes low), and every fourth pick another pose unless a garment decides her pose.
#include "doll/PickSparkle.h"

#include <gtest/gtest.h>

#include "doll/Body.h"
#include "doll/DollFixture.h"
#include "scenes/DollTemplate.h"

namespace {

class PickSparkleTest : public doll_test::DollFixture {
 protected:
  void SetUp() override {
    DollFixture::SetUp();
    sparkle = scenes::AddPickSparkle(*doll);
  }
  float StarsHeight() { return sparkle->stars->transform().localPosition.y; }

  PickSparkle* sparkle = nullptr;
};

TEST_F(PickSparkleTest, StarsTwinkleWhereTheItemSitsOnHer) {
  doll->Init(Dressed());
  test.Frames(2);
  ASSERT_EQ(PickSparkle::OnStage(), sparkle);
  sparkle->Picked(DressItemType::Hat);
  test.Frames(2);
  const float hat = StarsHeight();
  EXPECT_FALSE(sparkle->stars->particles().empty());
  sparkle->Picked(DressItemType::Shoes);
  EXPECT_LT(StarsHeight(), hat / 4);
  doll->sceneObject().SetActive(false);
  EXPECT_EQ(PickSparkle::OnStage(), nullptr) << "no stage, no stars";
}

TEST_F(PickSparkleTest, EveryFourthPickStrikesAnotherPoseUnlessAGarmentDecidesIt) {
  doll->Init(Dressed());
  test.Frames(2);
  const DollPose first = doll->body->DollPose();
  for (int i = 1; i < PickSparkle::kPicksPerPose; ++i) sparkle->Picked(DressItemType::Hat);
  EXPECT_EQ(doll->body->DollPose(), first);
  sparkle->Picked(DressItemType::Hat);
  EXPECT_NE(doll->body->DollPose(), first);
  EXPECT_NE(doll->body->DollPose(), DollPose::pose0);

  DollData tee = Dressed();
  tee.tShirt.code = "TShirt_00001";  // asks for pose1
  doll->Init(tee);
  test.Frames(2);
  for (int i = 0; i < PickSparkle::kPicksPerPose; ++i) sparkle->Picked(DressItemType::TShirt);
  EXPECT_EQ(doll->body->DollPose(), DollPose::pose1);
}

}  // namespace
