/*
 * Runs a look import without the game's screens: it locks the data folder, opens its preferences,
 * fills the two catalogues, loads the save over them and passes it to ImportLook. A busy folder or
 * an import that stored nothing ends in exit code 1.
 */
#include "data/ImportLookCommand.h"

#include "data/CategoryDb.h"
#include "data/DollRecipe.h"
#include "data/DressDb.h"
#include "data/GameState.h"
#include "data/UserSaveData.h"
#include "platform/core/Log.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Prefs.h"

int RunImportLook(const std::filesystem::path& picture, const std::string& dataDir, std::ostream& out,
                  std::ostream& err) {
  // The catalogues' and the store's own lines are for the game's log, not this command's answer.
  engine::Log::SetEchoToStderr(false);
  engine::DataFolder::SetMain(engine::DataFolder::Open(dataDir));
  const engine::DataFolder& folder = engine::DataFolder::Main();
  // The lock is taken before the preferences are opened, so a refused run returns without having
  // opened the store.
  if (!folder.Lock()) {
    err << "pinafore import-look: the data folder \"" << folder.Path().string()
        << "\" is in use by a running game; close it and try again\n";
    return 1;
  }
  engine::Prefs::SetMain(engine::Prefs::Open(folder.Path() / engine::Prefs::kFileName));
  CategoryDb categories;
  DressDb dresses;
  categories.ImportFromJson();
  dresses.ImportFromJson();
  GameState state;
  UserSaveData save(state, dresses, categories);
  save.LoadUserData();
  const LookImport result = ImportLook(picture, save);
  if (!result.stored) {
    err << "pinafore import-look: " << picture.string() << ": " << result.message << "\n";
    return 1;
  }
  out << result.message << "\n";
  // Codes left off do not change the result: the look was stored, so the exit code stays 0.
  for (const std::string& code : result.leftOff) out << "  left off: " << code << "\n";
  return 0;
}
