// RGBA pixels in memory (8 bits a channel, rows top to bottom) and their PNG form: frame
// read-back, render targets, screenshots and photos. Used by the Renderer, the screenshot
// kit and the automation driver. Encoding and decoding need no renderer or window.
// Rule: a PNG the game writes appears complete or not at all (a temporary file in the same
// folder, flushed to disk, then renamed over the target); a picture is read only once its
// header says it fits the limits below.
//
//   engine::SavePng(renderer.CaptureFrame(), dataFolder / "shot.png");
//   if (auto img = engine::LoadPng(path)) use(img->At(10, 20));
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Color.h"
#include "platform/render/PngText.h"
#include "platform/storage/SpriteLoader.h"

namespace engine {

struct PixelImage {
  int width = 0, height = 0;
  std::vector<std::uint8_t> rgba;  // width * height * 4 bytes

  bool empty() const { return width <= 0 || height <= 0; }
  /// The pixel at (x, y) from the top-left; transparent black outside the image.
  Color At(int x, int y) const;
};

/// No picture the game reads may be larger than this on a side.
inline constexpr int kMaxPictureSide = SpriteLoader::kMaxSide;
/// Stage pictures (backgrounds of the room and the stage) are at most the reference frame.
inline constexpr int kStagePictureWidth = 1080, kStagePictureHeight = 1920;

/// Writes a PNG (fast compression: screenshots are written while the game runs). False, with
/// a warning, when the image is empty or the file cannot be written completely (a full disk):
/// the target is then left as it was and no temporary file remains. `texts` go into the file
/// as text chunks (PngText.h).
bool SavePng(const PixelImage& image, const std::filesystem::path& file, const std::vector<PngText>& texts = {});
/// Reads a PNG; nothing (and a warning naming the file) when it cannot, or when its header
/// claims more than kMaxPictureSide on a side.
std::optional<PixelImage> LoadPng(const std::filesystem::path& file);

/// Why the picture in `file` may not be loaded, from its PNG header alone: not a PNG, or
/// wider than maxWidth / taller than maxHeight. Empty when it may.
std::string PictureProblem(const std::filesystem::path& file, int maxWidth = kMaxPictureSide,
                           int maxHeight = kMaxPictureSide);

}  // namespace engine
