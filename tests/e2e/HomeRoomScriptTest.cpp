// The shipped home-room script against the real binary from a fresh data folder: a doll
// saved, placed, moved, turned and resized, a chat frame placed and moved, a background
// chosen, the room left and restored, a doll deleted; then the stored room and background
// are read back from the store. And offline, a rewarded ad that cannot be shown brings up the
// no-internet popup.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "data/HomeItemData.h"
#include "data/UserSaveData.h"
#include "platform/storage/Prefs.h"
#include "support/PinaforeRun.h"

namespace {

using testing_support::PinaforeFolder;
using testing_support::ShippedScript;

TEST(HomeRoomScript, TheShippedFlowPassesFromAFreshDataFolderAndTheRoomIsStored) {
  PinaforeFolder folder;
  const std::string script = ShippedScript("home-room.txt");
  ASSERT_FALSE(script.empty());
  auto run = folder.Run(script);
  ASSERT_EQ(run.code, 0) << run.out << run.err;
  EXPECT_TRUE(std::filesystem::exists(folder.path() / "home-room-07-room-restored.png"));

  auto prefs = engine::Prefs::Open(folder.path() / "data" / "prefs.sqlite");
  ASSERT_TRUE(prefs);
  HomeItemData room(*prefs);
  ASSERT_EQ(room.items.size(), 2u) << "the deleted saved doll stays placed, with the chat frame";
  const HomeItemSerializedData& doll = room.items[0];
  EXPECT_EQ(doll._type, ItemType::Character);
  EXPECT_EQ(doll.LayerIndex, 0);
  // Moved 2 units right and 1 up from where she was placed, then grown a fifth by the handle,
  // still upright.
  EXPECT_NEAR(doll.position.x, 2, 0.05);
  EXPECT_NEAR(doll.position.y, 2.2, 0.05);
  EXPECT_NEAR(doll.scale.x, 1.2, 0.03);
  EXPECT_NEAR(doll.scale.y, 1.2, 0.03);
  EXPECT_EQ(doll.scale.z, 0);
  EXPECT_NEAR(std::fmod(doll.rotation.z + 180, 360) - 180, 0, 1);
  // The chat frame came in at (1.7, 4.7), in front of the doll, was moved 1 right and 1 up and
  // made half as large again and turned 20 degrees with its handle.
  const HomeItemSerializedData& frame = room.items[1];
  EXPECT_EQ(frame._type, ItemType::ChatFrame);
  ASSERT_TRUE(frame._itemData);
  EXPECT_EQ(frame._itemData->code, "ChatFrame_00001");
  EXPECT_EQ(frame.LayerIndex, 1);
  EXPECT_NEAR(frame.position.x, 2.7, 0.05);
  EXPECT_NEAR(frame.position.y, 5.7, 0.05);
  EXPECT_NEAR(frame.scale.x, 1.5, 0.05);
  EXPECT_NEAR(frame.scale.y, 1.5, 0.05);
  EXPECT_NEAR(frame.rotation.z, 20, 1.5);
  // The chosen background is the player's.
  auto info = nlohmann::json::parse(prefs->GetString(std::string(UserSaveData::userInfoKey)), nullptr, false);
  ASSERT_TRUE(info.is_object());
  EXPECT_EQ(info["background"]["code"], "Background_00002");
}

TEST(HomeRoomScript, OfflineARewardedAdThatCannotBeShownOffersARetry) {
  PinaforeFolder folder;
  {
    std::ofstream services(folder.path() / "offline.json");
    services << R"({"network": {"offline": true}})";
  }
  auto run = folder.Run(
      "until Canvas/UIMain active timeout 30\n"
      "tap Canvas/UIMain/ScrollView/PanelChooseMode/DressUpMode/BtnModeDressUp\n"
      // The first visit opens the editor; the reward buttons are in the room.
      "until Canvas/UIHome/DollBuildBar active timeout 2\n"
      "tap Canvas/UIHome/DollBuildBar/BtnBack\n"
      "until Canvas/UIPopupHolder/PopupCloseConfirm active timeout 2\n"
      "tap Canvas/UIPopupHolder/PopupCloseConfirm/Card/BtnYes\n"
      "until Canvas/UIHome/Gallery active timeout 2\n"
      "tap Canvas/UIHome/RewardButtons/BtnOnlineReward\n"
      "until Canvas/UiOnlineReward active timeout 2\n"
      "wait 1\n"
      "tap Canvas/UiOnlineReward/Groups/Content/Group1/BtnGetNow\n"
      "until Canvas/UIPopupHolder/PopupNoInternet active timeout 5\n"
      "wait 0.4\n"
      "screenshot home-room-no-internet.png\n"
      "tap Canvas/UIPopupHolder/PopupNoInternet/Card/BtnClose\n"
      "until Canvas/UIPopupHolder/PopupNoInternet inactive timeout 2\n",
      "--services " + (folder.path() / "offline.json").string());
  EXPECT_EQ(run.code, 0) << run.out << run.err;
}

}  // namespace
