// A doll's recipe carried inside a picture of her: every photo the game writes of a doll holds
// her stored JSON and a format version in a PNG text chunk named "pinafore-doll", so a player
// who gets the picture can add the same look to her own saved dolls (`pinafore import-look`).
// Used by the photo writers (show, camera) and the import command.
// Rule: a recipe from outside is checked before anything is stored: an unknown or newer
// format, or a picture without one, stores nothing; items the importing player does not own
// are left off and listed.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/DollData.h"
#include "platform/render/PngText.h"

class UserSaveData;

namespace DollRecipe {

inline constexpr std::string_view kKeyword = "pinafore-doll";
/// The recipe's format; a newer one is refused, since its fields may mean something else.
inline constexpr int kFormat = 1;
/// Far above any doll's JSON (about 2 KB): a larger text is not read at all.
inline constexpr std::size_t kMaxBytes = 64 * 1024;

/// The text chunk a photo of `doll` carries.
engine::PngText For(const DollData& doll);

struct Reading {
  std::optional<DollData> doll;
  std::string problem;  // a sentence for the player when there is no doll
};
/// The doll in a recipe's text.
Reading Read(std::string_view text);

}  // namespace DollRecipe

/// What importing a picture's look did.
struct LookImport {
  bool stored = false;
  std::string message;                // a few words for the player
  std::vector<std::string> leftOff;   // codes of the items she does not own yet
};

/// Adds the look carried by `picture` to `save`'s dolls (a new doll with a fresh identity) and
/// saves: the items `save`'s player owns go on, the others are left off (the slot as a new
/// doll has it) and listed. Stores nothing when the picture carries no readable recipe.
LookImport ImportLook(const std::filesystem::path& picture, UserSaveData& save);
