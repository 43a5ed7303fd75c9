/*
 * Runs the game through a shell inside a scratch folder and reads its exit code and output back
 * from files there. Runs on one folder share its data directory, so a later run sees what an
 * earlier one saved, while out.txt and err.txt are overwritten each time.
 */
#include "support/PinaforeRun.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace testing_support {

namespace fs = std::filesystem;

namespace {
std::string ReadAll(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}
}  // namespace

// The process id keeps test programs running side by side apart. The name comes from the running
// test, so construct this only inside one.
PinaforeFolder::PinaforeFolder()
    : dir_(fs::temp_directory_path() / ("pinafore-run-" + std::to_string(::getpid()) + "-" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
  fs::remove_all(dir_);
  fs::create_directories(dir_ / "data");
}

PinaforeFolder::~PinaforeFolder() {
  if (!::testing::Test::HasFailure()) fs::remove_all(dir_);
}

void PinaforeFolder::Write(const std::string& name, const std::string& text) const {
  std::ofstream(dir_ / name, std::ios::binary) << text;
}

PinaforeRun PinaforeFolder::Run(const std::string& script, const std::string& options, int guardSeconds) const {
  Write("script.txt", script);
  return Start("--script script.txt " + options, guardSeconds);
}

PinaforeRun PinaforeFolder::Start(const std::string& options, int guardSeconds) const {
  // The cd comes first because the data, script and output names are relative. The options stand
  // unquoted, so the shell splits them into separate arguments.
  std::string cmd = "cd '" + dir_.string() + "' && " + SanitizerEnv() + " timeout " +
                    std::to_string(guardSeconds) + " '" +
                    PINAFORE_BINARY +
                    "' --headless --data-dir data " + options + " > out.txt 2> err.txt";
  int status = std::system(cmd.c_str());
  PinaforeRun run;
  // When the guard time runs out, timeout itself exits with 124, and that becomes the code.
  run.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  run.out = ReadAll(dir_ / "out.txt");
  run.err = ReadAll(dir_ / "err.txt");
  return run;
}

std::string SanitizerEnv() {
  // The double quotes let the shell expand LSAN_OPTIONS, which appends the caller's own settings
  // after these.
  return std::string("LSAN_OPTIONS=\"suppressions='") + PINAFORE_LSAN_SUPPRESSIONS +
         "':print_suppressions=0:${LSAN_OPTIONS}\"";
}

std::string ShippedScript(const std::string& name) {
  return ReadAll(fs::path(PINAFORE_TEST_ASSETS) / "scripts" / name);
}

std::string SaveNewDolls(int count, const std::string& beforeEachNext) {
  const std::string saveDoll =
      "until Canvas/UIHome/DollBuildBar active timeout 3\n"
      "wait 0.3\n"
      "tap Canvas/UIHome/DollBuildBar/BtnSave\n"
      "until Canvas/UIPopupHolder/PopupSaveConfirm active timeout 2\n"
      "wait 0.4\n"
      "tap Canvas/UIPopupHolder/PopupSaveConfirm/Card/BtnYes\n"
      "until Canvas/UIHome/Gallery active timeout 2\n"
      "wait 0.3\n";
  std::string script =
      "until Canvas/UIMain active timeout 30\n"
      "tap Canvas/UIMain/ScrollView/PanelChooseMode/DressUpMode/BtnModeDressUp\n" +
      saveDoll;
  // Starts at 1 because the script already saves the first doll: a count of 3 adds two rounds.
  for (int i = 1; i < count; ++i)
    script += beforeEachNext + "tap Canvas/UIHome/Gallery/DollList/Content/BtnCreateNewDollItem\n" + saveDoll;
  return script;
}

}  // namespace testing_support
