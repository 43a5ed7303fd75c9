// Runs the real `pinafore` binary headless in a scratch folder of its own, with a script and
// extra options, and collects its exit code and output. End-to-end tests use it; every run
// ends by itself and a `timeout` guards against a hang.
#pragma once

#include <filesystem>
#include <string>

namespace testing_support {

struct PinaforeRun {
  int code = -1;
  std::string out, err;
};

class PinaforeFolder {
 public:
  /// A fresh folder named after the running test (kept when the test fails, for a look).
  PinaforeFolder();
  ~PinaforeFolder();
  PinaforeFolder(const PinaforeFolder&) = delete;
  PinaforeFolder& operator=(const PinaforeFolder&) = delete;

  const std::filesystem::path& path() const { return dir_; }
  void Write(const std::string& name, const std::string& text) const;
  /// `pinafore --headless --data-dir data --script script.txt <options>` run inside the folder;
  /// killed after `guardSeconds` (a long flow in a sanitized build needs more than the default).
  PinaforeRun Run(const std::string& script, const std::string& options = {}, int guardSeconds = 120) const;
  /// `pinafore --headless --data-dir data <options>` run inside the folder, with no script.
  PinaforeRun Start(const std::string& options, int guardSeconds = 120) const;

 private:
  std::filesystem::path dir_;
};

/// The environment a test's shell command gives the game in front of the binary: the leak
/// check keeps its setting (on in the sanitized build) and skips the allocations kept on
/// purpose (tests/lsan-suppressions.txt).
std::string SanitizerEnv();

/// The text of the shipped script assets/scripts/`name`; empty when there is none.
std::string ShippedScript(const std::string& name);

/// Script lines that save `count` dolls from the mode choice: the first made in the dress-up
/// mode, each next one from the gallery's new-doll card after the lines `beforeEachNext`.
std::string SaveNewDolls(int count, const std::string& beforeEachNext = {});

}  // namespace testing_support
