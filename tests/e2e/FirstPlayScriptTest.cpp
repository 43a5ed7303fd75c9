// The shipped first-play script against the real binary from a fresh data folder: the
// tutorial's hints from the mode choice through the first doll saved and placed.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "support/PinaforeRun.h"

namespace {

TEST(FirstPlayScript, TheHintsLeadAFreshPlayerThroughTheFirstDoll) {
  std::ifstream in(std::string(PINAFORE_TEST_ASSETS) + "/scripts/first-play.txt");
  const std::string script{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  ASSERT_FALSE(script.empty());
  testing_support::PinaforeFolder folder;
  auto run = folder.Run(script);
  ASSERT_EQ(run.code, 0) << run.out << run.err;
  EXPECT_TRUE(std::filesystem::exists(folder.path() / "first-play-05-save.png"));
}

}  // namespace
