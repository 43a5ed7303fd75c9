// `pinafore import-look` run on a picture into a data folder, and the dolls a data folder
// holds: the end-to-end tests of looks carried by photos use both.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "data/DollData.h"

namespace testing_support {

struct CommandRun {
  int code = -1;
  std::string out;  // both output streams
};

/// `pinafore import-look PICTURE --data-dir DATA_DIR`.
CommandRun ImportLookInto(const std::filesystem::path& picture, const std::filesystem::path& dataDir);
/// The saved dolls stored in `dataDir`, oldest first; none when it holds no store.
std::vector<DollData> StoredDolls(const std::filesystem::path& dataDir);

}  // namespace testing_support
