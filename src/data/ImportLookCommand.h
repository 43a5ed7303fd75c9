// `pinafore import-look FILE [--data-dir DIR]`: adds the look a Pinafore photo carries to the
// saved dolls of a data folder, as the gallery's import does in the game (DollRecipe.h). Used by
// main.cpp only.
#pragma once

#include <filesystem>
#include <ostream>
#include <string>

/// Returns the process exit code: 0 stored (what stayed off is listed on `out`), 1 nothing
/// stored (the reason on `err`: no look in the picture, a newer one, the data folder in use).
int RunImportLook(const std::filesystem::path& picture, const std::string& dataDir, std::ostream& out,
                  std::ostream& err);
