// A screenshot the disk has no room for: the script fails (exit 1) naming the file, and no
// truncated PNG is left behind. The disk is made "full" by a file-size limit on the game's
// process, which fails its writes the way a full disk does.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "support/PinaforeRun.h"

namespace {

namespace fs = std::filesystem;

TEST(ScreenshotScript, AFullDiskFailsTheScreenshotAndLeavesNoPartialFile) {
  testing_support::PinaforeFolder folder;
  folder.Write("script.txt", "frames 2\nscreenshot shot.png\n");
  // 100 KB of room: the store fits, the 540x960 screenshot does not.
  std::string cmd = "cd '" + folder.path().string() +
                    "' && " + testing_support::SanitizerEnv() +
                    " bash -c \"trap '' XFSZ; ulimit -f 100; exec timeout 120 '" + PINAFORE_BINARY +
                    "' --headless --data-dir data --script script.txt\" > out.txt 2> err.txt";
  int status = std::system(cmd.c_str());
  std::ifstream in(folder.path() / "err.txt");
  std::stringstream err;
  err << in.rdbuf();
  EXPECT_EQ(WIFEXITED(status) ? WEXITSTATUS(status) : -1, 1) << err.str();
  EXPECT_NE(err.str().find("script.txt:2: cannot write shot.png"), std::string::npos) << err.str();
  for (const auto& entry : fs::directory_iterator(folder.path()))
    EXPECT_EQ(entry.path().filename().string().find("shot.png"), std::string::npos) << entry.path();
}

}  // namespace
