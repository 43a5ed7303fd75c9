// The shipped undo script against the real binary from a fresh data folder: the long skirt
// put on, undone and redone, the doll saved, her copy placed and moved, the move undone from
// the keyboard (redone and undone again, a tap that only picks her up in between, the keys
// tried while a popup lies over the buttons), her card's delete answered No and then Yes. The
// script reads the store after each step (expect-pref); at the end it holds no saved doll and
// her placed copy where she was first placed, in her long skirt.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "data/HomeItemData.h"
#include "data/UserSaveData.h"
#include "platform/storage/Prefs.h"
#include "support/PinaforeRun.h"

namespace {

using testing_support::PinaforeFolder;
using testing_support::ShippedScript;

TEST(UndoScript, TheShippedFlowPassesFromAFreshDataFolderAndTheStoreFollowsEachStep) {
  PinaforeFolder folder;
  const std::string script = ShippedScript("undo.txt");
  ASSERT_FALSE(script.empty());
  auto run = folder.Run(script);
  ASSERT_EQ(run.code, 0) << run.out << run.err;

  auto prefs = engine::Prefs::Open(folder.path() / "data" / "prefs.sqlite");
  ASSERT_TRUE(prefs);
  auto dolls = nlohmann::json::parse(prefs->GetString(std::string(UserSaveData::dollsKey)), nullptr, false);
  ASSERT_TRUE(dolls.is_array());
  EXPECT_TRUE(dolls.empty()) << "Yes deleted her";
  HomeItemData room(*prefs);
  ASSERT_EQ(room.items.size(), 1u) << "her placed copy stays";
  const HomeItemSerializedData& placed = room.items[0];
  ASSERT_TRUE(placed._dollData);
  EXPECT_EQ(placed._dollData->longSkirt.code, "LongSkirt_00001") << "saved as redone";
  EXPECT_NEAR(placed.position.x, 0, 0.05) << "the move was undone in the store too";
  EXPECT_NEAR(placed.position.y, 1.2, 0.05);
}

}  // namespace
