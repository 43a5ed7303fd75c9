/*
 * Hands each dropped file to ImportLook along with the player's data, then reports the result
 * through the two callbacks.
 */
#include "screens/ImportLookCard.h"

#include "platform/core/Log.h"
#include "platform/input/Input.h"

void ImportLookCard::ShowHowTo() {
  if (tell) tell(std::string(HowTo));
}

void ImportLookCard::Import(const std::filesystem::path& picture) {
  if (!userSaveData) return;
  const LookImport result = ImportLook(picture, *userSaveData);
  engine::Log::Info("ImportLookCard: " + picture.filename().string() + ": " + result.message);
  if (tell) tell(result.message);
  // The gallery is told only when a doll was stored; a failed import ends with its message.
  if (result.stored && onAdded) onAdded();
}

void ImportLookCard::Update() {
  for (const std::string& file : engine::Input::DroppedFiles()) Import(file);
}
