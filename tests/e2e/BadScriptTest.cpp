// The real binary given a hopeless script: a bounded report, exit 2, nothing run.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "support/PinaforeRun.h"

namespace {

// Twenty reported lines and one closing count make 21 line ends, and 20000 - 20 = 19980 problems
// are only counted.
TEST(BadScript, AHugeBadScriptReportsTwentyProblemsAndTheCount) {
  testing_support::PinaforeFolder folder;
  std::string script;
  // The escape bytes are the terminal's clear-screen sequence.
  for (int i = 0; i < 20000; ++i) script += "no-such-command \x1b[2J\n";
  auto run = folder.Run(script);
  EXPECT_EQ(run.code, 2);
  EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 21) << run.err.substr(0, 2000);
  EXPECT_NE(run.err.find("and 19980 more problems"), std::string::npos);
  EXPECT_EQ(run.err.find('\x1b'), std::string::npos) << "the terminal is not driven by the script's bytes";
}

TEST(BadScript, AHugeObjectPathIsQuotedShortInTheError) {
  testing_support::PinaforeFolder folder;
  // One mebibyte of path still parses, so the step fails when it runs, with exit 1 instead of 2.
  const std::string path = "Canvas/" + std::string(1024 * 1024, 'x');
  auto run = folder.Run("tap " + path + "\n");
  EXPECT_EQ(run.code, 1);
  EXPECT_NE(run.err.find("no object at Canvas/xxx"), std::string::npos) << run.err.substr(0, 2000);
  // These three bytes are the UTF-8 form of the ellipsis character.
  EXPECT_NE(run.err.find("\xE2\x80\xA6"), std::string::npos) << "the cut is marked";
  EXPECT_LT(run.err.size(), 2000u) << "the path is not echoed whole";
}

}  // namespace
