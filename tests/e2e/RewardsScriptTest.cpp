// The shipped rewards script against the real binary from a fresh data folder: day 1 of the
// calendar claimed, an online-reward group taken by rewarded ads and tried on, a show played
// and the gift pack its hearts open received (its popup moving as it opens), another pack tried on and saved without its
// items, the rewards opened from the theme selection; the MREC under the calendar and out of
// the way of its popup; then the saved unlocks checked in the store by a second run.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/render/PixelImage.h"
#include "platform/storage/Prefs.h"
#include "support/PinaforeRun.h"

namespace {

using testing_support::PinaforeFolder;
using testing_support::ShippedScript;

engine::Color At(const engine::PixelImage& image, int refX, int refY) { return image.At(refX / 2, refY / 2); }

TEST(RewardsScript, TheShippedFlowPassesFromAFreshDataFolder) {
  PinaforeFolder folder;
  const std::string script = ShippedScript("rewards.txt");
  ASSERT_FALSE(script.empty());
  // The flow plays minutes of game time: a sanitized build on a busy machine needs longer than usual.
  auto run = folder.Run(script, {}, 280);
  ASSERT_EQ(run.code, 0) << run.out << run.err;

  auto daily = engine::LoadPng(folder.path() / "rewards-02-daily.png");
  ASSERT_TRUE(daily);
  engine::Color today = At(*daily, 280, 340);
  EXPECT_GT(today.r, 0.9f) << "today's card is warm yellow";
  EXPECT_LT(today.b, 0.85f);
  engine::Color locked = At(*daily, 800, 1100);
  EXPECT_LT(locked.r, 0.985f) << "a locked day is veiled (lightly: it still reads)";
  engine::Color mrec = At(*daily, 94, 1600);
  EXPECT_GT(mrec.r, 0.8f) << "the MREC's rose frame under the calendar";
  EXPECT_LT(mrec.g, 0.5f);
  auto popup = engine::LoadPng(folder.path() / "rewards-03-daily-claimed.png");
  ASSERT_TRUE(popup);
  EXPECT_LT(At(*popup, 94, 1600).r, 0.7f) << "the MREC steps aside while the gift popup is up";

  // The gift pack's popup moves: between 0.3 s (the box shaking) and 1.3 s (burst open, the
  // items popping out in confetti) a good part of its card has changed.
  auto shaking = engine::LoadPng(folder.path() / "rewards-10a-gift-shaking.png");
  auto opening = engine::LoadPng(folder.path() / "rewards-10b-gift-opening.png");
  ASSERT_TRUE(shaking && opening);
  int changed = 0, looked = 0;
  for (int y = 600; y < 1300; y += 4) {
    for (int x = 100; x < 980; x += 4) {
      const engine::Color a = At(*shaking, x, y), b = At(*opening, x, y);
      changed += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 0.1f;
      ++looked;
    }
  }
  EXPECT_GT(changed, looked / 20) << changed << " of " << looked << " pixels of the card changed";

  // The unlocks are in the store: a second run reads them back.
  auto again = folder.Run(
      "until Canvas/UIMain active timeout 30\n"
      "expect-pref UserData.dailyReward \"[0]\"\n"
      "expect-pref UserData.onlineReward \"[1]\"\n"
      // Day 1's dress item, the first online outfit, the first gift pack.
      "expect-pref UserData.unlockedDress "
      "\"[\\\"Earring_00006\\\",\\\"LongSkirt_00002\\\",\\\"Hat_00001\\\",\\\"Shoes_00004\\\",\\\"Glasses_00006\\\","
      "\\\"ShortSkirt_00002\\\",\\\"Socks_00005\\\",\\\"Wings_00003\\\"]\"\n"
      "expect-pref UserData.unlockerGiftPack \"[\\\"pack_1\\\"]\"\n"
      // A doll was saved: the dress-up mode opens on the room.
      "tap Canvas/UIMain/ScrollView/PanelChooseMode/DressUpMode/BtnModeDressUp\n"
      "until Canvas/UIHome/Gallery active timeout 2\n"
      "tap Canvas/UIHome/RewardButtons/BtnDailyReward\n"
      "wait 0.5\n"
      "expect Canvas/UiDailyReward/Days/Day1/Received active\n"
      "expect Canvas/UiDailyReward/Days/Day1/BtnClaim inactive\n"
      "tap Canvas/UiDailyReward/BtnClose\n"
      "until Canvas/UIHome active timeout 2\n"
      "tap Canvas/UIHome/RewardButtons/BtnGift\n"
      "wait 0.5\n"
      "expect Canvas/UiGift/Packs/Content/Pack1/Received active\n"
      "expect Canvas/UiGift/Packs/Content/Pack1/BtnReceive inactive\n");
  EXPECT_EQ(again.code, 0) << again.out << again.err;

  // Saved after trying on the second pack (not received), she wears none of its items.
  auto prefs = engine::Prefs::Open(folder.path() / "data" / "prefs.sqlite");
  ASSERT_TRUE(prefs);
  const std::string dolls = prefs->GetString("UserData.dolls", "[]");
  ASSERT_NE(dolls, "[]");
  for (const char* code : {"Hat_00007", "Shoes_00009", "ShortSkirt_00009"})
    EXPECT_EQ(dolls.find(code), std::string::npos) << code;
}

}  // namespace
