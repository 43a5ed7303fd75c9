// The store on a disk it cannot write: a read-only folder (with and without the log a kill
// leaves), a store file the game may not write, a full disk. Each time what is stored is read
// whole, the file is left exactly as it was, and the change waits until the store can be
// written again. The disks are small tmpfs mounts; without the right to mount the tests skip.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>

#include "platform/ScratchMount.h"
#include "platform/core/Log.h"
#include "platform/storage/Prefs.h"

using engine::Prefs;
using Problem = engine::Prefs::WriteProblem;

namespace {

const std::filesystem::path kFile = Prefs::kFileName;

std::string ReadBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

// The store and its log as found (a fingerprint, so a failure prints short): what a failed save
// must not change. SQLite's shared-memory index beside them is its own scratch space.
std::map<std::string, std::size_t> StoreBytes(const std::filesystem::path& dir) {
  std::map<std::string, std::size_t> files;
  for (const std::string& name : {kFile.string(), kFile.string() + "-wal"})
    files[name] = std::hash<std::string>{}(ReadBytes(dir / name));
  return files;
}

void SaveThreeDolls(const std::filesystem::path& file) {
  auto prefs = Prefs::Open(file);
  prefs->SetString("UserSaveData.dolls", R"([{"uid":"a"},{"uid":"b"},{"uid":"c"}])");
  prefs->SetInt("hearts", 12);
  ASSERT_TRUE(prefs->Save());
}

// The store as a kill leaves it: its last saves only in the log, with the log's shared memory.
void SaveThreeDollsAndDie(const std::filesystem::path& file, bool keepSharedMemory) {
  ScratchDir other;
  auto prefs = Prefs::Open(other / kFile.string());
  prefs->SetString("UserSaveData.dolls", R"([{"uid":"a"},{"uid":"b"},{"uid":"c"}])");
  prefs->SetInt("hearts", 12);
  ASSERT_TRUE(prefs->Save());
  std::vector<std::string> suffixes = {"", "-wal"};
  if (keepSharedMemory) suffixes.push_back("-shm");
  for (const std::string& suffix : suffixes)
    std::filesystem::copy_file(other / (kFile.string() + suffix), file.string() + suffix);
}

struct UnwritableCase {
  const char* name;
  std::function<void(ScratchMount&)> prepare;  // stores three dolls and makes the store unwritable
  Problem problem;
  std::function<void(ScratchMount&)> release;  // makes it writable again
};

TEST(PrefsUnwritable, StoredDollsAreReadTheFileIsKeptAndTheChangeIsWrittenOnceItCanBe) {
  const std::vector<UnwritableCase> cases = {
      {"read-only folder", [](ScratchMount& disk) { SaveThreeDolls(disk / kFile.string()); disk.SetReadOnly(true); },
       Problem::ReadOnly, [](ScratchMount& disk) { disk.SetReadOnly(false); }},
      {"read-only folder with the log of a kill",
       [](ScratchMount& disk) {
         SaveThreeDollsAndDie(disk / kFile.string(), true);
         disk.SetReadOnly(true);
       },
       Problem::ReadOnly, [](ScratchMount& disk) { disk.SetReadOnly(false); }},
      {"read-only folder with the log of a kill but not its shared memory",
       [](ScratchMount& disk) {
         SaveThreeDollsAndDie(disk / kFile.string(), false);
         disk.SetReadOnly(true);
       },
       Problem::ReadOnly, [](ScratchMount& disk) { disk.SetReadOnly(false); }},
      {"store file the game may not write",
       [](ScratchMount& disk) {
         SaveThreeDolls(disk / kFile.string());
         ASSERT_TRUE(disk.ProtectFile(disk / kFile.string()));
       },
       Problem::ReadOnly, [](ScratchMount& disk) { ASSERT_TRUE(disk.ReleaseFile(disk / kFile.string())); }},
      {"full disk",
       [](ScratchMount& disk) {
         SaveThreeDolls(disk / kFile.string());
         disk.Fill();
       },
       Problem::DiskFull, [](ScratchMount& disk) { disk.RemoveFiller(); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ScratchMount disk(1024);
    if (!disk.available()) GTEST_SKIP() << disk.skipReason();
    c.prepare(disk);
    const auto before = StoreBytes(disk.path());

    engine::LogCapture log;
    auto prefs = Prefs::Open(disk / kFile.string());
    EXPECT_EQ(prefs->GetString("UserSaveData.dolls"), R"([{"uid":"a"},{"uid":"b"},{"uid":"c"}])");
    EXPECT_EQ(prefs->GetInt("hearts"), 12);
    EXPECT_EQ(prefs->Problem(), c.problem) << testing::PrintToString(log.Texts());
    EXPECT_FALSE(log.Contains("moved it to")) << "a store that cannot be written is not corrupt";

    prefs->SetInt("hearts", 13);
    EXPECT_FALSE(prefs->Save());
    prefs->RetryWhenDue(Prefs::kRetrySeconds);
    EXPECT_TRUE(prefs->HasPendingChanges());
    EXPECT_EQ(StoreBytes(disk.path()), before) << "nothing on the disk changes while it cannot be written";
    EXPECT_EQ(log.Count("cannot open"), 1) << "said once: " << testing::PrintToString(log.Texts());

    c.release(disk);
    prefs->RetryWhenDue(Prefs::kRetrySeconds + 1);  // tried a second ago: not yet
    EXPECT_TRUE(prefs->HasPendingChanges());
    prefs->RetryWhenDue(2 * Prefs::kRetrySeconds);
    EXPECT_FALSE(prefs->HasPendingChanges());
    EXPECT_EQ(prefs->Problem(), Problem::None);
    prefs.reset();

    auto reopened = Prefs::Open(disk / kFile.string());
    EXPECT_EQ(reopened->GetInt("hearts"), 13);
    EXPECT_EQ(reopened->GetString("UserSaveData.dolls"), R"([{"uid":"a"},{"uid":"b"},{"uid":"c"}])")
        << "the dolls read at the start are still on the disk";
    EXPECT_EQ(reopened->Problem(), Problem::None);
  }
}

TEST(PrefsUnwritable, ANewPlayerInAReadOnlyFolderStartsEmptyAndHerFirstSaveWaits) {
  ScratchMount disk(1024);
  if (!disk.available()) GTEST_SKIP() << disk.skipReason();
  ASSERT_TRUE(disk.SetReadOnly(true));
  auto prefs = Prefs::Open(disk / kFile.string());
  EXPECT_EQ(prefs->Problem(), Problem::ReadOnly);
  prefs->SetInt("hearts", 1);
  EXPECT_FALSE(prefs->Save());
  ASSERT_TRUE(disk.SetReadOnly(false));
  EXPECT_TRUE(prefs->Save()) << "every save tries the disk again";
  prefs.reset();
  EXPECT_EQ(Prefs::Open(disk / kFile.string())->GetInt("hearts"), 1);
}

TEST(PrefsUnwritable, ADiskFillingUpDuringPlayKeepsTheChangeUntilThereIsSpace) {
  ScratchMount disk(1024);
  if (!disk.available()) GTEST_SKIP() << disk.skipReason();
  auto prefs = Prefs::Open(disk / kFile.string());
  prefs->SetInt("hearts", 1);
  ASSERT_TRUE(prefs->Save());
  disk.Fill();
  prefs->SetString("UserSaveData.dolls", std::string(200000, 'd'));
  EXPECT_FALSE(prefs->Save());
  EXPECT_EQ(prefs->Problem(), Problem::DiskFull);
  disk.RemoveFiller();
  prefs->RetryWhenDue(Prefs::kRetrySeconds);
  EXPECT_FALSE(prefs->HasPendingChanges());
  prefs.reset();
  EXPECT_EQ(Prefs::Open(disk / kFile.string())->GetString("UserSaveData.dolls").size(), 200000u);
}

}  // namespace
