// `pinafore validate-content`: checks a content folder before it ships. One line per
// problem on `out` (file, and where in it); nothing is changed. Used by the command line
// and by the content tests.
//   unparseable text (with the parser's line and column), duplicate ids within a type, items
//   written under a key that is not their code, keys no record has (misspelt fields),
//   codes named by themes, daily days, online groups, gift packs or the new doll that are
//   not in their catalogue, pictures that are missing or cannot be read, scores outside 0..60,
//   sound effects the game names that are missing or do not decode, dress icons whose drawing
//   is not framed like the others' (its box 55..85 % of the tile's inside), clothing and hair
//   tabs with fewer than 16 items shown from the start.
#pragma once

#include <filesystem>
#include <ostream>

/// 0 when the folder is sound, 1 when anything is wrong.
int RunValidateContent(const std::filesystem::path& assetsDir, std::ostream& out);
