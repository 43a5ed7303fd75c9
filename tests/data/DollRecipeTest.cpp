// A look imported from a picture into a player's saved dolls, against the shipped catalogues:
// what she owns goes on, the rest stays off and is listed; a newer, unknown or hostile recipe
// stores nothing.
#include "data/DollRecipe.h"

#include <gtest/gtest.h>

#include "data/UserSaveData.h"
#include "platform/ScratchDir.h"
#include "platform/render/PixelImage.h"
#include "platform/storage/Prefs.h"
#include "support/ShippedWardrobe.h"

namespace {

// Each test passes a recipe string through Picture(), which hides it in a PNG, and then through
// ImportLook(), so the text is checked after a real trip to disk and back. `save` and `dresses`
// come from the base fixture.
class DollRecipeTest : public testing_support::ShippedWardrobeTest {
 protected:
  // A picture carrying `recipe` as its look.
  std::filesystem::path Picture(const std::string& recipe) {
    // The counter gives every call its own file (look1.png, look2.png and so on), so a loop over
    // cases never reads an earlier picture.
    const auto file = scratch / ("look" + std::to_string(++pictures) + ".png");
    engine::PixelImage image{2, 2, std::vector<std::uint8_t>(16, 255)};
    // EXPECT rather than ASSERT, because a gtest ASSERT can only be used in a function returning
    // void.
    EXPECT_TRUE(engine::SavePng(image, file, {{std::string(DollRecipe::kKeyword), recipe}}));
    return file;
  }

  ScratchDir scratch;
  int pictures = 0;
};

// The first free item of a slot, and one hidden until unlocked.
const DressData* ItemOf(const DressDb& db, DressItemType type, bool owned, const UserSaveData& save) {
  // Null entries are skipped. The pointer returned is borrowed from the catalogue's shared item,
  // so it must not outlive `db`.
  for (const auto& item : db.ItemsOfType(type))
    if (item && save.OwnsDress(*item) == owned) return item.get();
  return nullptr;
}

TEST_F(DollRecipeTest, OwnedItemsGoOnAndTheOthersStayOffListed) {
  const DressData* socks = ItemOf(dresses, DressItemType::Socks, true, save);
  const DressData* lockedHat = ItemOf(dresses, DressItemType::Hat, false, save);
  // Both are dereferenced below, so a catalogue without such items has to end the test here.
  ASSERT_TRUE(socks && lockedHat);
  DollData sent = UserSaveData::NewDollParts();
  sent.uid = "sender's own";
  // These components are exact in binary, so the JSON comparison below cannot fail on rounding.
  sent.socks = {socks->code, engine::Color{0.5f, 0.25f, 1.0f, 1.0f}};
  sent.hat.code = lockedHat->code;
  sent.bag.code = "Bag_99999";  // not in this game's catalogue at all

  LookImport result = ImportLook(Picture(DollRecipe::For(sent).text), save);
  ASSERT_TRUE(result.stored) << result.message;
  // The comparison is ordered, hat before bag, and exact: the parts NewDollParts() supplied must
  // not be listed.
  EXPECT_EQ(result.leftOff, (std::vector<std::string>{lockedHat->code, "Bag_99999"}));
  EXPECT_EQ(result.message, "She is in your saved dolls now. 2 items you haven't unlocked yet stayed off.");
  ASSERT_EQ(save.dolls.size(), 1u);
  const DollData& got = save.dolls[0];
  EXPECT_EQ(got.socks.code, socks->code);
  EXPECT_EQ(Kova::Json(got.socks), Kova::Json(sent.socks)) << "her colours come with her";
  EXPECT_TRUE(got.hat.code.empty());
  EXPECT_TRUE(got.bag.code.empty());
  EXPECT_NE(got.uid, "sender's own");
  EXPECT_FALSE(got.isNew);
  EXPECT_FALSE(engine::Prefs::Main().HasPendingChanges()) << "stored at once";
}

TEST_F(DollRecipeTest, UnreadableOrNewerLooksStoreNothing) {
  // The brackets balance, so this is well-formed JSON; only its depth of 20000 can get it refused.
  const std::string deep = std::string(20000, '[') + std::string(20000, ']');
  struct Case {
    const char* name;
    std::string recipe;
    const char* message;
  };
  const Case cases[] = {
      {"newer format", R"({"format": 2, "doll": {}})", "This look was made by a newer Pinafore: update the game to import it."},
      {"no format", R"({"doll": {}})", "This picture's look cannot be read."},
      {"format as text", R"({"format": "1", "doll": {}})", "This picture's look cannot be read."},
      {"no doll", R"({"format": 1})", "This picture's look cannot be read."},
      {"not JSON", "hat=Hat_00002", "This picture's look cannot be read."},
      {"nested past any doll", deep, "This picture's look cannot be read."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    LookImport result = ImportLook(Picture(c.recipe), save);
    EXPECT_FALSE(result.stored);
    EXPECT_EQ(result.message, c.message);
  }
  // All cases share one `save`, so a doll stored by any of them would still show here.
  EXPECT_TRUE(save.dolls.empty());
  EXPECT_FALSE(engine::Prefs::Main().HasPendingChanges());
}

}  // namespace
