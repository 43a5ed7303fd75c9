// The kind loader of ".png" files: a sprite of the whole image, or of one named cell when a
// sub-object is asked for. Cells are listed in a sheet index next to the PNG, same name with
// ".sheet" instead of ".png", one cell a line: "name x y width height" (pixels, origin top
// left; "#" starts a comment). Used by the asset loader and the content validator.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/storage/SpriteAsset.h"

namespace engine {

class SpriteLoader {
 public:
  struct PngSize {
    int width = 0, height = 0;
  };
  /// Pictures larger than this on a side are refused (8192² RGBA is 256 MB).
  static constexpr int kMaxSide = 8192;
  /// Reads the size from the PNG header; nothing when the file is not a PNG.
  static std::optional<PngSize> ReadPngSize(const std::filesystem::path& file);
  /// The cells of a sheet index text. Nothing (and `error` set, with the line) when a line is
  /// malformed or a name repeats.
  static std::optional<std::map<std::string, PixelRect, std::less<>>> ParseSheet(std::string_view text,
                                                                                 std::string& error);
  static std::filesystem::path SheetPathOf(const std::filesystem::path& png);

  static std::shared_ptr<const Asset> Load(const std::filesystem::path& file, std::string_view subObject,
                                           std::string& error);
};

}  // namespace engine
