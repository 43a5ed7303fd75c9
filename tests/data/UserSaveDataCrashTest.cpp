// SaveUserData writes all twelve keys in one transaction: a child process (this program
// re-executed) saves in a loop, every key carrying the number of its save, and is killed
// with SIGKILL at seeded random moments. Every time, every key must read back and all of
// them must come from one and the same save.
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <random>

#include "SaveDataFixture.h"
#include "support/KilledChild.h"

namespace {

using namespace save_data_test;

using testing_support::KilledChild;

constexpr const char* kChildDbVar = "PINAFORE_SAVE_DATA_CRASH_CHILD_DB";

std::string Mark(int generation) { return "gen-" + std::to_string(generation); }

// Stamps `generation` into every stored field; the doll count varies so kills land in small
// and in many-page transactions.
void Stamp(UserSaveData& save, int generation) {
  save.userInfo.dayLogin = generation;
  save.dolls.assign(static_cast<size_t>(1 + (generation * 7919) % 400), DollData{});
  for (size_t i = 0; i < save.dolls.size(); ++i) {
    save.dolls[i].uid = Mark(generation) + "-" + std::to_string(i);
    save.dolls[i].pants.code = Mark(generation);
  }
  save.unlockedItemCategory.assign(static_cast<size_t>(generation % 7), ItemType::Pet);
  save.unlockedItem = {Mark(generation)};
  save.unlockedDressCategory.assign(static_cast<size_t>(generation % 11), DressItemType::Hat);
  save.unlockedDress = {Mark(generation)};
  save.dailyReward = {generation};
  save.onlineReward = {generation};
  save.onlineAvailable = {generation};
  save.dollShowItemData = {{"", generation, Mark(generation), DollData{}}};
  save.unlockerGiftPack = {Mark(generation)};
  save.filePathPicture = {Mark(generation)};
}

// Every key's stamp, as read back; all equal when the keys come from one save.
std::vector<int> Stamps(const UserSaveData& save) {
  auto number = [](const std::string& mark) { return mark.rfind("gen-", 0) == 0 ? std::atoi(mark.c_str() + 4) : -1; };
  auto single = [](const std::vector<std::int32_t>& list) { return list.size() == 1 ? list[0] : -1; };
  const int g = save.userInfo.dayLogin;
  bool dollsMatch = save.dolls.size() == static_cast<size_t>(1 + (g * 7919) % 400);
  for (size_t i = 0; dollsMatch && i < save.dolls.size(); ++i) {
    dollsMatch = save.dolls[i].uid == Mark(g) + "-" + std::to_string(i) && save.dolls[i].pants.code == Mark(g);
  }
  return {g,
          dollsMatch ? g : -1,
          save.unlockedItemCategory.size() == static_cast<size_t>(g % 7) ? g : -1,
          save.unlockedItem.size() == 1 ? number(save.unlockedItem[0]) : -1,
          save.unlockedDressCategory.size() == static_cast<size_t>(g % 11) ? g : -1,
          save.unlockedDress.size() == 1 ? number(save.unlockedDress[0]) : -1,
          single(save.dailyReward),
          single(save.onlineReward),
          single(save.onlineAvailable),
          save.dollShowItemData.size() == 1 ? save.dollShowItemData[0].heart : -1,
          save.unlockerGiftPack.size() == 1 ? number(save.unlockerGiftPack[0]) : -1,
          save.filePathPicture.size() == 1 ? number(save.filePathPicture[0]) : -1};
}

[[noreturn]] void RunSaveLoop(const char* dbPath) {
  engine::Log::SetEchoToStderr(false);
  engine::Prefs::SetMain(engine::Prefs::Open(dbPath));
  GameState state;
  DressDb dressDb;
  CategoryDb categoryDb;
  UserSaveData save(state, dressDb, categoryDb);
  save.LoadUserData();
  if (!save.unreadableKeys().empty()) _exit(2);
  for (int generation = save.userInfo.dayLogin + 1;; ++generation) {
    Stamp(save, generation);
    if (!save.SaveUserData()) _exit(3);
    KilledChild::ReportStep(generation);
  }
}

// Runs before gtest's main when this program was started as the saving child.
[[maybe_unused]] const bool kIsSaveLoopChild = KilledChild::RunIfChild(kChildDbVar, RunSaveLoop);

struct UserSaveDataCrashTest : SaveDataFixture {};

TEST_F(UserSaveDataCrashTest, EveryKeyComesFromOneSaveAfterSigkillAtRandomMoments) {
  const auto db = dir / "prefs.sqlite";
  engine::Prefs::SetMain(engine::Prefs::InMemory());  // the child owns the file while it runs
  std::mt19937 random(20261222);
  int stored = 0;
  for (int round = 0; round < 8; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    {
      KilledChild child(kChildDbVar, db.string());
      const int saves = std::uniform_int_distribution<int>(1, 8)(random);
      ASSERT_TRUE(child.AwaitReports(saves, std::chrono::seconds(60))) << "the child stopped saving";
      // A random extra moment, so the kill also lands inside a transaction.
      child.KillAfter(std::chrono::microseconds(std::uniform_int_distribution<int>(0, 20000)(random)));
      ASSERT_GE(child.lastReported(), stored + saves) << "each run goes on from the stored save";
      stored = child.lastReported();
    }
    OpenStore();
    auto loaded = MakeSave();
    loaded->LoadUserData();
    ASSERT_TRUE(loaded->unreadableKeys().empty()) << "every key reads back";
    const std::vector<int> stamps = Stamps(*loaded);
    EXPECT_EQ(stamps, std::vector<int>(stamps.size(), stamps[0])) << "all keys from one save";
    // The child may have committed one more save than it managed to report.
    EXPECT_GE(stamps[0], stored);
    EXPECT_LE(stamps[0], stored + 1);
    stored = stamps[0];
    engine::Prefs::SetMain(engine::Prefs::InMemory());
  }
}

}  // namespace
