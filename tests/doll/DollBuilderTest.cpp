/*
 * Puts a DollBuilder between real save data and a real doll and checks that a choice written to
 * the save reaches the screen. A test opens a category in the game state, changes the save through
 * SetDress and runs a frame; then it compares the save's currentDoll with the parts on the doll.
 * The category list decides which parts are followed and which may be tinted, so several results
 * rest on what SetUp puts there.
 */
#include "doll/DollBuilder.h"

#include <memory>

#include "data/CategoryDb.h"
#include "data/GameState.h"
#include "data/UserSaveData.h"
#include "doll/DollFixture.h"

using engine::Color;

namespace {

constexpr Color kRed{1, 0, 0, 1};

DressCategoryData Category(DressItemType type, bool canChangeColor) {
  DressCategoryData category;
  category.type = type;
  category.canChangeColor = canChangeColor;
  return category;
}

class DollBuilderTest : public doll_test::DollFixture {
 protected:
  void SetUp() override {
    DollFixture::SetUp();
    using T = DressItemType;
    // Pants is the one type here that refuses colour, and Hat is left out altogether; two tests
    // below depend on exactly that.
    categories.data.dressCategories = {Category(T::Body, true),      Category(T::HairFront, true),
                                       Category(T::HairBeside, true), Category(T::TShirt, true),
                                       Category(T::LongSkirt, true),  Category(T::Pants, false)};
    save = std::make_unique<UserSaveData>(gameState, db, categories);
    save->CreateNewDoll();
    save->currentDoll.body.code = "Body_00001";
    save->currentDoll.hairFront.code = "HairFront_00001";
    save->currentDoll.hairBeside.code = "HairBeside_00001";
    auto* object = engine::SceneObject::Create("Stage");
    builder = object->AddComponent<DollBuilder>();
    builder->userSaveData = save.get();
    builder->doll = doll;
    builder->_categoryDb = &categories;
    builder->OnEnable();  // it was shown before its references were set, as in a template
    builder->InitDoll();
  }
  void Pick(DressItemType type, const char* code) {
    gameState.currentDressCategory = categories.FindDressCategory(type);
    save->SetDress(*db.Find(code));
    test.Frames(1);
  }
  // SetDress is given a colour but no part, so the category opened just before is what says which
  // part gets it.
  void PickColor(DressItemType type, Color color) {
    gameState.currentDressCategory = categories.FindDressCategory(type);
    save->SetDress(color);
    test.Frames(1);
  }

  // The save data is built from these two, so they are declared before it and destroyed after it.
  GameState gameState;
  CategoryDb categories;
  std::unique_ptr<UserSaveData> save;
  DollBuilder* builder = nullptr;
};

}  // namespace

TEST_F(DollBuilderTest, EitherHairColourTintsBothLayers) {
  for (DressItemType type : {DressItemType::HairFront, DressItemType::HairBeside}) {
    // Green is 0.4 on the first pass and 0.8 on the second, so a layer that missed the second
    // colour still shows 0.4 and fails.
    Color color{0.2f, type == DressItemType::HairFront ? 0.4f : 0.8f, 0.6f, 1};
    PickColor(type, color);
    EXPECT_EQ(SlotColor(doll->hairFront.get(), "hair_10"), color);
    EXPECT_EQ(SlotColor(doll->hairBeside.get(), "hair_10"), color);
  }
}

TEST_F(DollBuilderTest, AColourForTheBodyChangesTheSavedPartButNotTheScreen) {
  test.Frames(1);  // the skin is on
  Color skin = SlotColor(doll->body.get(), "head");
  PickColor(DressItemType::Body, kRed);
  EXPECT_EQ(save->currentDoll.body.color, kRed);
  EXPECT_EQ(SlotColor(doll->body.get(), "head"), skin);
}

TEST_F(DollBuilderTest, PickingAGarmentShowsItTintedAndRestartsThePose) {
  save->currentDoll.tShirt.color = kRed;  // a colour saved for the part carries over
  Pick(DressItemType::TShirt, "TShirt_00001");
  ASSERT_TRUE(doll->tShirt->item);
  EXPECT_EQ(SlotColor(doll->tShirt.get(), "sleeve_l"), kRed);
  EXPECT_EQ(doll->body->DollPose(), ::DollPose::pose1);
  EXPECT_EQ(Playing(doll->body.get()), "idle_pose1");

  // The long skirt asks for pose4 and the T-shirt for pose1, so the pose tells which garment the
  // last restart followed.
  Pick(DressItemType::LongSkirt, "LongSkirt_00001");
  EXPECT_FALSE(doll->tShirt->item);
  EXPECT_EQ(doll->body->DollPose(), ::DollPose::pose4);
  Pick(DressItemType::LongSkirt, "LongSkirt_00001");  // off again: the T-shirt she wore comes back
  EXPECT_TRUE(doll->tShirt->item);
  EXPECT_FALSE(doll->longSkirt->item);
  EXPECT_EQ(SlotColor(doll->tShirt.get(), "sleeve_l"), kRed);
  EXPECT_EQ(doll->body->DollPose(), ::DollPose::pose1);
}

TEST_F(DollBuilderTest, PickingTheWornGarmentAgainRemovesIt) {
  Pick(DressItemType::TShirt, "TShirt_00001");
  Pick(DressItemType::TShirt, "TShirt_00001");
  EXPECT_TRUE(save->currentDoll.tShirt.code.empty());
  EXPECT_FALSE(doll->tShirt->item);
  EXPECT_EQ(doll->tShirt->sceneObject().ChildCount(), 0);
}

TEST_F(DollBuilderTest, ACategoryThatCannotChangeColourShowsItsItemUntinted) {
  // The save holds red on purpose: the white expected below can then come only from the category's
  // refusal, not from an uncoloured part.
  save->currentDoll.pants.color = kRed;
  Pick(DressItemType::Pants, "Pants_00001");
  ASSERT_TRUE(doll->pants->dressData);
  EXPECT_EQ(doll->pants->item->color, Color::White());
}

TEST_F(DollBuilderTest, ATypeWithoutACategoryIsNotObserved) {
  Pick(DressItemType::Hat, "Hat_00001");
  EXPECT_EQ(save->currentDoll.hat.code, "Hat_00001");
  EXPECT_FALSE(doll->hat->dressData);
}

TEST_F(DollBuilderTest, InitDollShowsAFreshDollsDefaultParts) {
  save->CreateNewDoll();
  // SetUp already showed HairFront_00001, so seeing 00002 proves that InitDoll read the new doll
  // and did not leave the old hair on.
  save->currentDoll.hairFront.code = "HairFront_00002";
  builder->InitDoll();
  EXPECT_EQ(doll->body->dressData->code, save->currentDoll.body.code);
  EXPECT_EQ(doll->hairFront->dressData->code, "HairFront_00002");
  EXPECT_EQ(doll->eyebrow->dressData->code, "Eyebrow_00001");
}
