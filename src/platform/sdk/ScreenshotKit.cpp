/*
 * Carries a photo request from the ask to a finished file. Capture only notes the request;
 * LateUpdate picks it up and Take renders the camera, chooses a free name and hands the picture to
 * the writer, whose callback records the file and tells the listeners through End. The list of
 * files being written links these steps: it reserves names and keeps capturing() true until the
 * writer answers.
 */
#include "platform/sdk/ScreenshotKit.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <system_error>
#include <utility>

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/render/PictureWriter.h"
#include "platform/render/PixelImage.h"
#include "platform/storage/DataFolder.h"

namespace engine::sdk {

namespace fs = std::filesystem;

namespace {

// Unset, empty and relative values all answer nothing; a relative path would depend on the
// directory the program was started in.
std::optional<fs::path> AbsoluteFromEnvironment(const char* name) {
  const char* value = std::getenv(name);
  if (!value || !*value) return std::nullopt;
  fs::path path(value);
  if (!path.is_absolute()) return std::nullopt;
  return path;
}

}  // namespace

fs::path FreeName(const fs::path& dir, const fs::path& name, const std::vector<fs::path>& alsoTaken) {
  std::error_code ec;
  fs::path candidate = dir / name;
  auto taken = [&](const fs::path& p) {
    return fs::exists(p, ec) || std::find(alsoTaken.begin(), alsoTaken.end(), p) != alsoTaken.end();
  };
  // With "a.png" taken it tries "a (2).png", then "a (3).png", until one is neither on disk nor in
  // alsoTaken.
  for (int n = 2; taken(candidate); ++n)
    candidate = dir / (name.stem().string() + " (" + std::to_string(n) + ")" + name.extension().string());
  return candidate;
}

void ScreenshotCapturer::Capture(std::vector<PngText> texts) {
  pending_ = true;
  texts_ = std::move(texts);
}

int ScreenshotCapturer::AddCaptureEnded(CaptureEnded callback) {
  // Ids count up from 1 and are not reused after a removal, so an old id cannot remove a newer
  // callback.
  ended_.emplace_back(++nextId_, std::move(callback));
  return nextId_;
}

void ScreenshotCapturer::RemoveCaptureEnded(int id) {
  std::erase_if(ended_, [id](const auto& entry) { return entry.first == id; });
}

std::string ScreenshotCapturer::CaptureName(const std::tm& local) const {
  char stamp[80];
  // tm_mon counts from 0 and tm_year from 1900, so 5 March 2024 (2 and 124) starts "05-03-2024".
  // Even six ints of 11 characters with 5 dashes and the end mark need 72 bytes, within the 80.
  std::snprintf(stamp, sizeof stamp, "%02d-%02d-%04d-%02d-%02d-%02d", local.tm_mday, local.tm_mon + 1,
                local.tm_year + 1900, local.tm_hour, local.tm_min, local.tm_sec);
  return namePrefix + stamp + ".png";
}

void ScreenshotCapturer::Take(std::vector<PngText> texts) {
  Camera* cam = camera ? camera.get() : Camera::main();
  std::optional<PixelImage> picture = cam ? cam->RenderToTexture(width, height) : std::nullopt;
  std::optional<fs::path> dir = DataFolder::Main().Resolve(folder);
  if (!picture || !dir) {
    Log::Warning("ScreenshotCapturer: no capture (no camera, no renderer, or a folder outside the data folder)");
    // A capture that fails here tells its listeners at once, inside LateUpdate, and not later from
    // the writer.
    return End({});
  }
  std::error_code ec;
  fs::create_directories(*dir, ec);
  // The name is only exact to the second, so a second capture within it becomes "... (2).png";
  // writing_ covers a first one that is not on disk yet.
  fs::path file = FreeName(*dir, CaptureName(Time::LocalNow()), writing_);
  writing_.push_back(file);
  // The write ends later, when this component may be gone, so the callback holds a Ref and checks
  // it before touching any member.
  Ref<ScreenshotCapturer> self(this);
  PictureWriter::Main().Write(
      std::move(*picture), file,
      [self, file](bool written) {
        ScreenshotCapturer* capturer = self.get();
        if (!capturer) return;
        // Released before End, so a listener that asks capturing() no longer sees this file
        // counted.
        std::erase(capturer->writing_, file);
        if (written) {
          capturer->captures_.push_back(file);
          Log::Info("ScreenshotCapturer: saved " + file.string());
        }
        capturer->End(written ? CaptureResult{true, file} : CaptureResult{});
      },
      std::move(texts));
}

void ScreenshotCapturer::End(const CaptureResult& result) {
  auto callbacks = ended_;  // callbacks may remove themselves
  for (auto& [id, callback] : callbacks)
    if (callback) callback(result);
}

void ScreenshotCapturer::LateUpdate() {
  if (!pending_) return;
  // Flag and texts are cleared before Take, because a failed Take calls the listeners directly and
  // one of them may ask for the next capture; clearing afterwards would lose that request.
  pending_ = false;
  Take(std::exchange(texts_, {}));
}

ShareResult ScreenshotCapturer::ShareLatest() const {
  if (captures_.empty()) return {false, {}, "no photo taken yet"};
  return ShareFile(captures_.back());
}

std::optional<fs::path> PicturesFolder() {
  if (auto xdg = AbsoluteFromEnvironment("XDG_PICTURES_DIR")) return xdg;
  if (auto home = AbsoluteFromEnvironment("HOME")) return *home / "Pictures";
  return std::nullopt;
}

}  // namespace engine::sdk
