#include <emscripten.h>

#include <fstream>
#include <iterator>

#include "platform/core/Log.h"
#include "platform/sdk/ScreenshotKit.h"

namespace engine::sdk {

// The phone's share sheet where the browser has one for pictures, else a download of the
// picture under its own name. Either way the browser's own window says what happened next.
ShareResult ShareFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    Log::Warning("ScreenshotCapturer: cannot read " + file.string() + " to share it");
    return {false, {}, "the photo cannot be read"};
  }
  const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  const std::string name = file.filename().string();
  EM_ASM(
      {
        const picture = new File([HEAPU8.slice($0, $0 + $1)], UTF8ToString($2), {type : "image/png"});
        if (navigator.canShare && navigator.canShare({files : [picture]})) {
          navigator.share({files : [picture]}).catch(function() {});
          return;
        }
        const link = document.createElement("a");
        link.href = URL.createObjectURL(picture);
        link.download = picture.name;
        document.body.appendChild(link);
        link.click();
        link.remove();
        setTimeout(function() { URL.revokeObjectURL(link.href); }, 60000);
      },
      bytes.data(), bytes.size(), name.c_str());
  Log::Info("ScreenshotCapturer: shared " + name + " as a download");
  return {true, std::filesystem::path("Downloads") / name, {}};
}

}  // namespace engine::sdk
