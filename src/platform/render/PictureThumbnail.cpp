/*
 * Shrinks part of a picture by averaging blocks of pixels, and puts a picture on a texture under
 * its own key. ScaledRegion works on memory alone, while UploadPicture needs a working current
 * Renderer. An empty result from the first gives nullopt from the second.
 */
#include "platform/render/PictureThumbnail.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "platform/render/Renderer.h"
#include "platform/render/TextureCache.h"

namespace engine {

PixelImage ScaledRegion(const PixelImage& image, PixelRect region, int width, int height) {
  const int x0 = std::clamp(region.x, 0, image.width), y0 = std::clamp(region.y, 0, image.height);
  // Measured from the unclamped x, so a part hanging off the image is cut, not shifted: x -10 with
  // width 50 leaves columns 0 to 39.
  const int x1 = std::clamp(region.x + region.width, x0, image.width);
  const int y1 = std::clamp(region.y + region.height, y0, image.height);
  // Each side is limited separately: a 300×800 region asked for at 460×460 comes out 300×460.
  const int w = std::min(width, x1 - x0), h = std::min(height, y1 - y0);
  PixelImage out;
  if (w <= 0 || h <= 0) return out;
  out.width = w;
  out.height = h;
  out.rgba.resize(static_cast<std::size_t>(w) * h * 4);
  for (int y = 0; y < h; ++y) {
    // The source rows and columns that make this output pixel: every source pixel counts once.
    const int sy0 = y0 + (y1 - y0) * y / h, sy1 = std::max(sy0 + 1, y0 + (y1 - y0) * (y + 1) / h);
    for (int x = 0; x < w; ++x) {
      // Five columns averaged into two split as 0-1 and 2-4.
      const int sx0 = x0 + (x1 - x0) * x / w, sx1 = std::max(sx0 + 1, x0 + (x1 - x0) * (x + 1) / w);
      std::uint32_t sum[4] = {0, 0, 0, 0};
      for (int sy = sy0; sy < sy1; ++sy) {
        const std::uint8_t* row = image.rgba.data() + (static_cast<std::size_t>(sy) * image.width + sx0) * 4;
        for (int sx = sx0; sx < sx1; ++sx, row += 4)
          for (int c = 0; c < 4; ++c) sum[c] += row[c];
      }
      const std::uint32_t count = static_cast<std::uint32_t>((sy1 - sy0) * (sx1 - sx0));
      std::uint8_t* px = out.rgba.data() + (static_cast<std::size_t>(y) * w + x) * 4;
      // Half the count is added to round to nearest: 7 over 4 pixels gives 2, not 1.
      for (int c = 0; c < 4; ++c) px[c] = static_cast<std::uint8_t>((sum[c] + count / 2) / count);
    }
  }
  return out;
}

std::optional<SnapshotTexture> UploadPicture(const PixelImage& image) {
  Renderer* renderer = Renderer::Current();
  if (!renderer || !renderer->ok() || image.empty()) return std::nullopt;
  static std::uint64_t made = 0;
  // The counter only grows, so no two uploads share a key.
  std::string key = std::string(TextureCache::kMadePrefix) + "picture/" + std::to_string(++made);
  if (!renderer->textures().Put(key, image)) return std::nullopt;
  return SnapshotTexture(std::move(key), renderer->textures().id(), image.width, image.height);
}

}  // namespace engine
