// Feeds arbitrary bytes to the readers of pictures: the sprite loader (its PNG header check and,
// for a cell of a sheet, the sheet index beside the picture) and the decoder behind the textures
// and the photo tools. The first byte picks the reader. None may crash; a picture that decodes
// has the size its header gave, and a cell that loads lies inside its picture.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzOptions.h"
#include "FuzzScratch.h"
#include "platform/core/Log.h"
#include "platform/render/PixelImage.h"
#include "platform/storage/SpriteAsset.h"
#include "platform/storage/SpriteLoader.h"

namespace {

const FuzzScratch& Scratch() {
  static const FuzzScratch scratch;
  return scratch;
}

void Picture(std::string_view bytes) {
  const auto file = Scratch() / "picture.png";
  Scratch().Write("picture.png", bytes);
  std::string error;
  auto sprite = std::dynamic_pointer_cast<const engine::SpriteAsset>(engine::SpriteLoader::Load(file, "", error));
  auto header = engine::SpriteLoader::ReadPngSize(file);
  if (sprite && (!header || sprite->textureWidth() != header->width)) __builtin_trap();
  auto image = engine::LoadPng(file);
  if (!image) return;
  if (!header || image->width != header->width || image->height != header->height ||
      image->rgba.size() != static_cast<size_t>(image->width) * image->height * 4)
    __builtin_trap();
}

// A 16x12 picture with the fuzzed sheet index beside it, asked for its first cell.
void SheetCell(std::string_view text) {
  static const bool pictured = engine::SavePng(engine::PixelImage{16, 12, std::vector<std::uint8_t>(16 * 12 * 4, 200)},
                                               Scratch() / "sheet.png");
  if (!pictured) __builtin_trap();
  Scratch().Write("sheet.sheet", text);
  std::string error;
  auto cells = engine::SpriteLoader::ParseSheet(text, error);
  if (!cells || cells->empty()) return;
  const std::string name = cells->begin()->first;
  auto sprite =
      std::dynamic_pointer_cast<const engine::SpriteAsset>(engine::SpriteLoader::Load(Scratch() / "sheet.png", name, error));
  if (!sprite) return;
  const engine::PixelRect& r = sprite->region();
  if (r.x < 0 || r.y < 0 || r.width < 0 || r.height < 0 || static_cast<long long>(r.x) + r.width > 16 ||
      static_cast<long long>(r.y) + r.height > 12)
    __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool quiet = (engine::Log::SetEchoToStderr(false), true);
  (void)quiet;
  if (size == 0) return 0;
  const std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
  if (data[0] % 2 == 0)
    Picture(bytes);
  else
    SheetCell(bytes);
  return 0;
}
