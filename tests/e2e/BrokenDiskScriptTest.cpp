// The real binary on a data folder it cannot write: a read-only folder, a store file it may not
// write, a full disk. The player's three saved dolls are all in the gallery, the first screen
// says once why nothing can be saved, and the store on the disk is left as it was. Each disk is
// a small tmpfs; without the right to mount one the tests skip.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "platform/ScratchMount.h"
#include "screens/StoreNotice.h"
#include "support/PinaforeRun.h"

namespace {

namespace fs = std::filesystem;
using testing_support::PinaforeFolder;
using Problem = engine::Prefs::WriteProblem;

std::string ThreeDollsSaved() {
  return testing_support::SaveNewDolls(3) + "expect Canvas/StoreNotice inactive\n";
}

std::string ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

struct BrokenDisk {
  const char* name;
  std::function<void(ScratchMount&)> breakIt;
  Problem problem;
};

TEST(BrokenDiskScript, TheSavedDollsShowTheFirstScreenSaysWhyAndTheStoreIsKept) {
  {
    ScratchMount probe(64);
    if (!probe.available()) GTEST_SKIP() << probe.skipReason();
  }
  PinaforeFolder saved;
  auto made = saved.Run(ThreeDollsSaved());
  ASSERT_EQ(made.code, 0) << made.out << made.err;

  const std::vector<BrokenDisk> disks = {
      {"read-only folder", [](ScratchMount& disk) { ASSERT_TRUE(disk.SetReadOnly(true)); }, Problem::ReadOnly},
      {"store file the game may not write",
       [](ScratchMount& disk) { ASSERT_TRUE(disk.ProtectFile(disk / "data/prefs.sqlite")); }, Problem::ReadOnly},
      {"full disk", [](ScratchMount& disk) { disk.Fill(); }, Problem::DiskFull},
  };
  for (const auto& broken : disks) {
    SCOPED_TRACE(broken.name);
    // The game runs inside the small disk: its data folder, script and pictures all on it.
    ScratchMount disk(8192);
    fs::copy(saved.path() / "data", disk / "data", fs::copy_options::recursive);
    std::ofstream(disk / "script.txt")
        << "until Canvas/UIMain active timeout 30\n"
           "expect Canvas/StoreNotice active\n"
           "expect-text Canvas/StoreNotice/Text \""
        << StoreNotice::TextFor(broken.problem)
        << "\"\n"
           "tap Canvas/UIMain/ScrollView/PanelChooseMode/DressUpMode/BtnModeDressUp\n"
           "until Canvas/UIHome/Gallery active timeout 3\n"
           "expect Canvas/UIHome/Gallery/DollList/Content/BtnDollItem1 active\n"
           "expect Canvas/UIHome/Gallery/DollList/Content/BtnDollItem3 active\n"
           "wait 8\n"
           "expect Canvas/StoreNotice inactive\n";
    const std::string before = ReadBytes(disk / "data/prefs.sqlite");
    broken.breakIt(disk);

    const std::string cmd = "cd '" + disk.path().string() + "' && " + testing_support::SanitizerEnv() +
                            " timeout 120 '" + PINAFORE_BINARY + "' --headless --data-dir data --script script.txt > '" +
                            (saved.path() / "out.txt").string() + "' 2>&1";
    const int status = std::system(cmd.c_str());
    const std::string out = ReadBytes(saved.path() / "out.txt");
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << out;
    EXPECT_EQ(out.find("in use by another game"), std::string::npos) << "the lock does not stop the game";
    EXPECT_EQ(ReadBytes(disk / "data/prefs.sqlite"), before) << "the store on the disk is as it was";
  }
}

}  // namespace
