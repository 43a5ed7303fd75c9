#include "platform/storage/AssetFiles.h"

namespace engine::asset_files {

// Every file was installed with the game.
void WhenPresent(const std::string&, std::function<void()> ready) { ready(); }
void PresentNow(const std::string&) {}

}  // namespace engine::asset_files
