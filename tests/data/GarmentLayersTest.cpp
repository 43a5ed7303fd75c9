// The layering rule on the edited doll: the long skirt and the T-shirt, jacket and short skirt
// exclude each other, the garment put on last wins, what the rule takes off is neither kept
// nor marked worn, taking a garment off brings back what it had taken off in that session,
// stored dolls that hold both load as they were drawn, and random dress never picks both.
#include "data/GarmentLayers.h"

#include <gtest/gtest.h>

#include "SaveDataFixture.h"

namespace {

using namespace save_data_test;
using T = DressItemType;

// The base constructor builds `save` before this one fills the catalogue lists, and
// CreateNewDoll() comes last so that taps have a doll to act on. Tests then drive the rule through
// Tap() and read the result with Garments().
struct GarmentLayersTest : SaveDataFixture {
  GarmentLayersTest() {
    // Two ids per type let a test replace a garment with another of its own kind as well as take
    // it off.
    for (int id : {1, 2}) {
      dressDb.tShirts.push_back(Dress(T::TShirt, id));
      dressDb.jacket.push_back(Dress(T::Jacket, id));
      dressDb.shortSkirts.push_back(Dress(T::ShortSkirt, id));
      dressDb.longSkirts.push_back(Dress(T::LongSkirt, id));
    }
    save->CreateNewDoll();
  }
  // A tap on an item of the grid: "TShirt 1".
  void Tap(T type, int id) { save->SetDress(*Dress(type, id)); }
  // The four garments as "T-shirt/jacket/short skirt/long skirt" codes' ids, "-" for none.
  std::string Garments() const {
    std::string out;
    for (T type : {T::TShirt, T::Jacket, T::ShortSkirt, T::LongSkirt}) {
      const std::string& code = save->currentDoll.Slot(type)->code;
      // Only the code's last character is kept, so "TShirt_00001" becomes "1"; ids must stay below
      // 10 to be told apart. Each slot adds at least one character, so `out` is empty, and the
      // slash omitted, for the first slot alone.
      out += (out.empty() ? "" : "/") + (code.empty() ? std::string("-") : code.substr(code.size() - 1));
    }
    return out;
  }
};

TEST(GarmentLayers, TheLongSkirtExcludesTheUpperGarmentsAndNothingElse) {
  struct Case {
    T a, b;
    bool excludes;
  };
  // A type does not exclude itself: a second long skirt replaces the first through the slot they
  // share, not through this rule.
  const Case cases[] = {{T::LongSkirt, T::TShirt, true},     {T::Jacket, T::LongSkirt, true},
                        {T::ShortSkirt, T::LongSkirt, true}, {T::TShirt, T::Jacket, false},
                        {T::LongSkirt, T::LongSkirt, false}, {T::LongSkirt, T::Pants, false},
                        {T::Socks, T::ShortSkirt, false},    {T::HairFront, T::HairBeside, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(DressItemTypeName(c.a)) + " " + std::string(DressItemTypeName(c.b)));
    EXPECT_EQ(garment_layers::Excludes(c.a, c.b), c.excludes);
    // Asked in both orders, since the rule has to hold whichever garment went on first.
    EXPECT_EQ(garment_layers::Excludes(c.b, c.a), c.excludes);
  }
}

TEST_F(GarmentLayersTest, TheLatestGarmentWinsAndTakingOffBringsBackWhatItTookOff) {
  struct Step {
    T type;
    int id;
    const char* garments;  // T-shirt/jacket/short skirt/long skirt after the tap
  };
  struct Case {
    const char* name;
    std::vector<Step> steps;
  };
  const Case cases[] = {
      {"a long skirt over a T-shirt, then off", {{T::TShirt, 1, "1/-/-/-"}, {T::LongSkirt, 1, "-/-/-/1"},
                                                  {T::LongSkirt, 1, "1/-/-/-"}}},
      {"a T-shirt over a long skirt, then off", {{T::LongSkirt, 2, "-/-/-/2"}, {T::TShirt, 1, "1/-/-/-"},
                                                  {T::TShirt, 1, "-/-/-/2"}}},
      {"the skirt comes back once the last upper garment is off",
       {{T::LongSkirt, 1, "-/-/-/1"}, {T::TShirt, 1, "1/-/-/-"}, {T::Jacket, 2, "1/2/-/-"},
        {T::TShirt, 1, "-/2/-/-"}, {T::Jacket, 2, "-/-/-/1"}}},
      {"a new T-shirt brings back the jacket and short skirt the skirt took off",
       {{T::Jacket, 1, "-/1/-/-"}, {T::ShortSkirt, 2, "-/1/2/-"}, {T::LongSkirt, 1, "-/-/-/1"},
        {T::TShirt, 2, "2/1/2/-"}, {T::TShirt, 2, "-/1/2/-"}}},
      {"a second long skirt replaces the first and the T-shirt still comes back",
       {{T::TShirt, 2, "2/-/-/-"}, {T::LongSkirt, 1, "-/-/-/1"}, {T::LongSkirt, 2, "-/-/-/2"},
        {T::LongSkirt, 2, "2/-/-/-"}}},
      {"a tap on a garment the skirt took off puts it back on",
       {{T::TShirt, 1, "1/-/-/-"}, {T::LongSkirt, 1, "-/-/-/1"}, {T::TShirt, 1, "1/-/-/-"},
        {T::TShirt, 1, "-/-/-/1"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh doll for each case, or garments remembered from the case before could come back in
    // this one.
    save->CreateNewDoll();
    for (const Step& step : c.steps) {
      Tap(step.type, step.id);
      EXPECT_EQ(Garments(), step.garments) << DressItemTypeName(step.type) << " " << step.id;
    }
  }
}

TEST_F(GarmentLayersTest, WhatComesBackKeepsItsColourAndEveryChangedSlotIsAnnounced) {
  const engine::Color mint{0.6f, 1, 0.8f, 1};
  Tap(T::TShirt, 1);
  // The colour is set on the doll directly, so it comes back only if the rule remembers the whole
  // slot and not just the item's code.
  save->currentDoll.tShirt.color = mint;
  // Listening starts after the first tap, so its own T-shirt event stays out of the list compared
  // below.
  recorder->Listen({"OnTShirtDataChanged", "OnLongSkirtDataChanged"});
  Tap(T::LongSkirt, 1);
  test.Frames(1);
  // One tap changed two slots: the tapped skirt is announced first, then the T-shirt it took off,
  // each once.
  EXPECT_EQ(recorder->names, (std::vector<std::string>{"OnLongSkirtDataChanged", "OnTShirtDataChanged"}));
  Tap(T::LongSkirt, 1);
  EXPECT_EQ(save->currentDoll.tShirt, (DollItemData{"TShirt_00001", mint}));
}

TEST_F(GarmentLayersTest, TheMemoryOfTakenOffGarmentsGoesWithTheEditedDoll) {
  struct Case {
    const char* name;
    std::function<void()> leave;
  };
  // SavedDoll() sets only a body and pants, so opening "a" also starts with the four garments
  // empty.
  save->dolls = {SavedDoll("a")};
  const Case cases[] = {{"a new doll", [&] { save->CreateNewDoll(); }},
                        {"a reset", [&] { save->ResetDoll(save->currentDoll.uid); }},
                        {"another doll opened", [&] { save->LoadDoll("a"); }},
                        {"the editor left", [&] { save->ExitDollBuild(); save->CreateNewDoll(); }}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    save->CreateNewDoll();
    // The T-shirt takes the skirt off, which leaves the skirt remembered. After leave(), T-shirt 2
    // goes on and off again: a memory that survived would give "-/-/-/1" instead of four dashes.
    Tap(T::LongSkirt, 1);
    Tap(T::TShirt, 1);
    c.leave();
    Tap(T::TShirt, 2);
    Tap(T::TShirt, 2);
    EXPECT_EQ(Garments(), "-/-/-/-");
  }
}

TEST_F(GarmentLayersTest, SavedAsShownAndStoredDollsHoldingBothLoadAsTheyWereDrawn) {
  Tap(T::TShirt, 1);
  Tap(T::LongSkirt, 2);
  Tap(T::TShirt, 2);  // the stage shows the T-shirt: the skirt is not saved
  save->SaveCurrentDoll();
  ASSERT_EQ(save->dolls.size(), 1u);
  EXPECT_EQ(save->dolls[0].tShirt.code, "TShirt_00002");
  EXPECT_EQ(save->dolls[0].longSkirt.code, "");

  // Taps cannot produce a doll wearing both, so the fields are filled by hand and written straight
  // to the store, replacing the whole list of dolls under that key.
  DollData both = SavedDoll("old");
  both.tShirt.code = "TShirt_00001";
  both.jacket.code = "Jacket_00001";
  both.longSkirt = {"LongSkirt_00001", {1, 0, 0, 1}};
  prefs().SetString(UserSaveData::dollsKey, Kova::Json(std::vector<DollData>{both}).dump());
  // A second save object, so the dolls checked below come from the store and not from what `save`
  // holds in memory.
  auto loaded = MakeSave();
  loaded->LoadUserData();
  ASSERT_EQ(loaded->dolls.size(), 1u);
  EXPECT_EQ(loaded->dolls[0], garment_layers::ShownOutfit(both));
  EXPECT_EQ(loaded->dolls[0].longSkirt, both.longSkirt) << "she was drawn in her long skirt";
  EXPECT_EQ(loaded->dolls[0].tShirt.code, "");
  EXPECT_EQ(loaded->dolls[0].pants, both.pants) << "nothing else changes";
  ASSERT_TRUE(loaded->SaveUserData());
  // Saving again must write the cleaned outfit: the T-shirt's code is gone from the stored text
  // too, not only from the loaded doll.
  EXPECT_EQ(prefs().GetString(UserSaveData::dollsKey).find("TShirt_00001"), std::string::npos);
}

TEST_F(GarmentLayersTest, RandomDressNeverPicksGarmentsThatExcludeEachOther) {
  engine::Prefs::SetMain(engine::Prefs::InMemory());  // each draw saves; the disk adds nothing here
  dressDb.randomTypeList = {T::TShirt, T::ShortSkirt, T::LongSkirt, T::Jacket};
  categoryDb.data.dressCategories = {Category(T::TShirt), Category(T::ShortSkirt), Category(T::LongSkirt),
                                     Category(T::Jacket)};
  int longSkirts = 0;
  for (int i = 0; i < 200; ++i) {
    save->RandomDress();
    const DollData& d = save->currentDoll;
    const bool upper = !d.tShirt.code.empty() || !d.jacket.code.empty() || !d.shortSkirt.code.empty();
    if (!d.longSkirt.code.empty()) {
      ++longSkirts;
      EXPECT_FALSE(upper) << "draw " << i << ": " << Garments();
    } else {
      // The first five characters are the three upper slots, as in "1/2/1", so a dash among them
      // means one was left empty.
      EXPECT_EQ(Garments().substr(0, 5).find('-'), std::string::npos) << "draw " << i << ": every upper slot is drawn";
    }
  }
  // An even choice between skirt and upper garments gives about 100 in 200 draws with a standard
  // deviation near 7, so these limits lie more than five deviations away. They catch a choice that
  // strongly favours one side without failing on ordinary chance.
  EXPECT_GT(longSkirts, 60);
  EXPECT_LT(longSkirts, 140);
}

}  // namespace
