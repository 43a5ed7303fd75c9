/*
 * Runs the binary's import-look command through a shell and reads back the dolls it stored, so a
 * test can check both the command's result and the saved data.
 */
#include "support/ImportLookRun.h"

#include <sys/wait.h>

#include <cstdio>

#include "framework/JsonSafety.h"
#include "platform/storage/Prefs.h"
#include "support/PinaforeRun.h"

namespace testing_support {

CommandRun ImportLookInto(const std::filesystem::path& picture, const std::filesystem::path& dataDir) {
  const std::string command = SanitizerEnv() + " '" + PINAFORE_BINARY + "' import-look '" + picture.string() +
                              "' --data-dir '" + dataDir.string() + "' 2>&1";
  CommandRun result;
  if (FILE* p = popen(command.c_str(), "r")) {
    char buffer[512];
    while (fgets(buffer, sizeof buffer, p)) result.out += buffer;
    // Reading to the end comes first; pclose then waits for the shell and yields its wait status,
    // from which the exit code is unpacked.
    const int status = pclose(p);
    result.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  return result;
}

std::vector<DollData> StoredDolls(const std::filesystem::path& dataDir) {
  auto prefs = engine::Prefs::Open(dataDir / engine::Prefs::kFileName);
  if (!prefs) return {};
  return Kova::Json::parse(prefs->GetString("UserData.dolls", "[]")).get<std::vector<DollData>>();
}

}  // namespace testing_support
