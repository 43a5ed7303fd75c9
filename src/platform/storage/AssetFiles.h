// Content files that come when first needed. In a browser the pictures no first screen shows
// (the item icons) stay out of the page's preloaded package and are fetched from the page's
// site when a load first asks for them; elsewhere every file is in the content folder from the
// start. Used by the asset loader only; main thread only.
#pragma once

#include <functional>
#include <string>

namespace engine::asset_files {

/// Calls `ready` once the content file `relative` is in the content folder as far as it can
/// be: at once when it is there or nothing is fetched for it, else when its fetch has ended
/// (found or not), between frames.
void WhenPresent(const std::string& relative, std::function<void()> ready);
/// The same, waiting here for a fetch the file needs (a synchronous load of a picture that
/// no screen has shown yet: the frame waits for one small file).
void PresentNow(const std::string& relative);

}  // namespace engine::asset_files
