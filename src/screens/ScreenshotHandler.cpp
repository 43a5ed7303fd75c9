/*
 * Turns a request for a picture into a PNG in the data folder and a name in the player's list.
 * TakeScreenshot only notes the size and raises a flag; LateUpdate of the same component then
 * renders, claims a free name and hands the pixels to the picture writer. The writer's callback
 * lists the name and saves the player data, so both wait for a successful write. The count of
 * writes in progress goes up before the hand-over and down in the callback, which is what busy()
 * reads.
 */
#include "screens/ScreenshotHandler.h"

#include <algorithm>
#include <cstdio>
#include <system_error>

#include "data/DollRecipe.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/render/PictureWriter.h"
#include "platform/render/PixelImage.h"
#include "platform/storage/DataFolder.h"

void ScreenshotHandler::Awake() {
  instance = this;
  if (!cameraScreenshot) cameraScreenshot = sceneObject().GetComponent<engine::Camera>();
}

void ScreenshotHandler::TakeScreenshot_Static(int width, int height) {
  if (ScreenshotHandler* handler = instance.get()) handler->TakeScreenshot(width, height);
}

void ScreenshotHandler::TakeScreenshot(int width, int height) {
  // A second request before LateUpdate replaces the size of the first, and one picture is taken
  // for both.
  width_ = width;
  height_ = height;
  takeScreenshotOnNextFrame = true;
}

std::string ScreenshotHandler::PictureName(const std::tm& local) {
  char name[64];
  // tm_mon counts from 0 and tm_year from 1900, hence the additions: 0 and 124 print as 01 and
  // 2024. The usual name is 35 characters, well within the buffer.
  std::snprintf(name, sizeof name, "/Screenshot-%02d-%02d-%04d-%02d-%02d-%02d.png", local.tm_mday, local.tm_mon + 1,
                local.tm_year + 1900, local.tm_hour, local.tm_min, local.tm_sec);
  return name;
}

std::string ScreenshotHandler::FreePictureName(const std::tm& local,
                                               const std::function<bool(const std::string&)>& taken) {
  const std::string first = PictureName(local);
  if (!taken(first)) return first;
  const std::string stem = first.substr(0, first.size() - 4);  // without ".png"
  // The plain name counts as the first, so a second picture in the same second ends in "-2.png"
  // and a third in "-3.png".
  for (int counter = 2;; ++counter) {
    std::string name = stem + "-" + std::to_string(counter) + ".png";
    if (!taken(name)) return name;
  }
}

std::string ScreenshotHandler::ClaimPictureName() {
  const engine::DataFolder& folder = engine::DataFolder::Main();
  auto taken = [&](const std::string& name) {
    // A picture still being written may have neither a file nor a list entry yet; only this set
    // keeps its name from being given out again.
    if (claimed_.contains(name)) return true;
    std::error_code error;
    // Stored names begin with "/", which is dropped to make the path relative to the data folder.
    std::optional<std::filesystem::path> file = folder.Resolve(std::string_view(name).substr(1));
    if (file && std::filesystem::exists(*file, error)) return true;
    if (!userData) return false;
    const auto& pictures = userData->filePathPicture;
    if (std::find(pictures.begin(), pictures.end(), name) != pictures.end()) return true;
    // A name held by a show result stays taken even when its file is gone, otherwise that old
    // result would show the new picture.
    const auto& results = userData->dollShowItemData;
    return std::any_of(results.begin(), results.end(), [&](const DollShowItemData& show) { return show.id == name; });
  };
  std::string name = FreePictureName(engine::Time::LocalNow(), taken);
  claimed_.insert(name);
  return name;
}

void ScreenshotHandler::LateUpdate() {
  if (!takeScreenshotOnNextFrame) return;
  // Cleared before rendering, so a failed attempt is given up with a warning instead of being
  // repeated every frame.
  takeScreenshotOnNextFrame = false;
  engine::Camera* camera = cameraScreenshot.get();
  std::optional<engine::PixelImage> picture = camera ? camera->RenderToTexture(width_, height_) : std::nullopt;
  if (!picture) {
    engine::Log::Warning("ScreenshotHandler - no picture: the stage camera or the renderer is missing");
    return;
  }
  std::string name = ClaimPictureName();
  std::optional<std::filesystem::path> file = engine::DataFolder::Main().Resolve(std::string_view(name).substr(1));
  if (!file) return;
  ++writing_;
  // The photo carries her recipe, so whoever gets the picture can dress the same look.
  std::vector<engine::PngText> recipe;
  if (userData) recipe.push_back(DollRecipe::For(userData->currentDoll));
  // Written on the picture writer's worker; the name is listed once the file is complete (a
  // picture that could not be written is never listed, so the feed never shows a broken post).
  engine::Ref<ScreenshotHandler> self(this);
  engine::PictureWriter::Main().Write(
      std::move(*picture), *file,
      [self, name](bool written) {
        ScreenshotHandler* handler = self.get();
        if (!handler) return;
        // Counted down before the result is looked at, so a failed write also ends busy().
        --handler->writing_;
        if (!written) return;
        engine::Log::Info("ScreenshotHandler - saved " + name);
        if (!handler->userData) return;
        handler->userData->filePathPicture.push_back(name);
        handler->userData->SaveUserData();
      },
      std::move(recipe));
}
