// The gallery's "Import a look" card, at the end of the saved dolls' row: a Pinafore photo dropped on
// the window while the saved dolls show is imported as `pinafore import-look` imports it
// (ImportLook, DollRecipe.h), and the outcome is told in the import popup: she was added
// (and which items stayed off), or why nothing was. A tap on the card says how to import.
// Made by the gallery row's template. Rule: a file that is not a picture with a readable
// look stores nothing; the row shows a doll added from the next rebuild on.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "data/DollRecipe.h"
#include "data/UserSaveData.h"
#include "platform/core/Component.h"

class ImportLookCard : public engine::Component {
 public:
  static constexpr std::string_view HowTo = "Drop a Pinafore photo on the window: she joins your dolls in her look.";

  UserSaveData* userSaveData = nullptr;
  /// Tells the player the outcome (the screen manager's import popup).
  std::function<void(const std::string& words)> tell;
  /// A doll was added: the gallery row shows her.
  std::function<void()> onAdded;

  /// The card was tapped.
  void ShowHowTo();
  void Import(const std::filesystem::path& picture);
  void Update() override;
};
