// The real binary and its data folder: one game per folder, and no silent fallback to the
// player's own folder.
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>

#include "support/PinaforeRun.h"

namespace {

using testing_support::PinaforeFolder;

TEST(DataFolderScript, ASecondGameOnTheSameDataFolderSaysItIsInUseAndExits2) {
  PinaforeFolder folder;
  std::filesystem::create_directories(folder.path() / "data");
  // This process stands in for the first game: it holds the folder's lock as the game does.
  const int first = ::open((folder.path() / "data" / "pinafore.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  ASSERT_GE(first, 0);
  ASSERT_EQ(::flock(first, LOCK_EX | LOCK_NB), 0);
  auto second = folder.Run("frames 1\n");
  EXPECT_EQ(second.code, 2) << second.out << second.err;
  EXPECT_NE(second.err.find("is in use by another game"), std::string::npos) << second.err;
  EXPECT_FALSE(std::filesystem::exists(folder.path() / "data" / "prefs.sqlite")) << "the store is not touched";

  ::close(first);  // the first game ends: the folder is free again
  auto later = folder.Run("frames 1\n");
  EXPECT_EQ(later.code, 0) << later.out << later.err;
}

TEST(DataFolderScript, AnEmptyDataFolderOptionIsAnError) {
  PinaforeFolder folder;
  auto run = folder.Start("--data-dir ''");
  EXPECT_EQ(run.code, 2);
  EXPECT_NE(run.err.find("must not be an empty path"), std::string::npos) << run.err;
}

}  // namespace
