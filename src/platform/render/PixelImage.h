// RGBA pixels in memory (8 bits a channel, rows top to bottom) and their PNG form: frame
// read-back, render targets, screenshots and photos. Used by the Renderer, the screenshot
// kit and the automation driver. Encoding and decoding need no renderer or window.
//
//   engine::SavePng(renderer.CaptureFrame(), dataFolder / "shot.png");
//   if (auto img = engine::LoadPng(path)) use(img->At(10, 20));
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

#include "platform/core/Color.h"

namespace engine {

struct PixelImage {
  int width = 0, height = 0;
  std::vector<std::uint8_t> rgba;  // width * height * 4 bytes

  bool empty() const { return width <= 0 || height <= 0; }
  /// The pixel at (x, y) from the top-left; transparent black outside the image.
  Color At(int x, int y) const;
};

/// Writes a PNG; false (and a warning) when the file cannot be written or the image is empty.
bool SavePng(const PixelImage& image, const std::filesystem::path& file);
/// Reads any image SDL2_image decodes; nothing (and a warning) when it cannot.
std::optional<PixelImage> LoadPng(const std::filesystem::path& file);

}  // namespace engine
