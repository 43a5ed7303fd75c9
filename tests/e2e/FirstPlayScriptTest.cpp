// The shipped first-play script against the real binary from a fresh data folder: the
// tutorial's hints from the mode choice through the first doll and the first show. And a
// player who skips ahead: every hint seen is one whose control is on screen.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "support/PinaforeRun.h"

namespace {

// The hints shown in each `tree` of the output, as their paths, one list per tree.
std::vector<std::vector<std::string>> ShownHintsPerTree(const std::string& out) {
  static const std::regex shownHint(R"((\S*/Hint\d+) active)");
  std::vector<std::vector<std::string>> trees;
  std::istringstream lines(out);
  for (std::string line; std::getline(lines, line);) {
    if (line == "scene Game") trees.emplace_back();
    std::smatch match;
    if (!trees.empty() && std::regex_match(line, match, shownHint)) trees.back().push_back(match[1]);
  }
  return trees;
}

TEST(FirstPlayScript, TheHintsLeadAFreshPlayerThroughTheFirstDollAndTheFirstShow) {
  std::ifstream in(std::string(PINAFORE_TEST_ASSETS) + "/scripts/first-play.txt");
  const std::string script{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  ASSERT_FALSE(script.empty());
  testing_support::PinaforeFolder folder;
  // The flow plays about a minute of game time: a sanitized build needs longer than usual.
  auto run = folder.Run(script, {}, 280);
  ASSERT_EQ(run.code, 0) << run.out << run.err;
  EXPECT_TRUE(std::filesystem::exists(folder.path() / "first-play-05-save.png"));
  EXPECT_TRUE(std::filesystem::exists(folder.path() / "first-play-17-send.png"));
  const auto trees = ShownHintsPerTree(run.out);
  ASSERT_FALSE(trees.empty());
  EXPECT_EQ(trees.back(), std::vector<std::string>{}) << "the vote ended the tutorial";
}

TEST(FirstPlayScript, APlayerWhoSkipsToTheShowAndBackSeesOnlyHintsOnTheScreenShown) {
  testing_support::PinaforeFolder folder;
  auto run = folder.Run(R"(until Canvas/UIMain active timeout 30
wait 1
tap Canvas/UIMain/ScrollView/PanelChooseMode/ShowMode/BtnModeShow
until Canvas/UISelectTheme active timeout 3
wait 0.5
tree
tap Canvas/UISelectTheme/BtnBack
until Canvas/UIMain active timeout 3
wait 2.5
tree
tap Canvas/UIMain/ScrollView/PanelChooseMode/DressUpMode/BtnModeDressUp
until Canvas/UIHome/DollBuildBar active timeout 3
wait 0.8
tree
)");
  ASSERT_EQ(run.code, 0) << run.out << run.err;
  const std::vector<std::vector<std::string>> expected = {
      {"Canvas/UISelectTheme/BtnStartTheme/Hint12"},  // the mode choice's hints gave way to the draw's
      {},                                             // back on the mode choice: the draw's hint left with its screen
      {"Canvas/UIHome/DressUpPanels/Hints/Editor/Hint2"},    // the dress-up part starts where it was left
  };
  EXPECT_EQ(ShownHintsPerTree(run.out), expected);
}

}  // namespace
