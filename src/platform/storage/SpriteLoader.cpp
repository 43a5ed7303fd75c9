/*
 * Builds a sprite from a PNG's header and, when a cell is asked for, from the text index beside
 * the image. Load takes the image size first, since both the default region and the bounds check
 * of a cell depend on it. A failure gives null with the reason in the error string, which the
 * sheet parser fills for malformed lines and Load for the rest.
 */
#include "platform/storage/SpriteLoader.h"

#include <array>
#include <charconv>
#include <fstream>
#include <sstream>

namespace engine {
namespace {

constexpr std::array<unsigned char, 8> kPngSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

std::uint32_t BigEndian(const unsigned char* bytes) {
  return (std::uint32_t{bytes[0]} << 24) | (std::uint32_t{bytes[1]} << 16) | (std::uint32_t{bytes[2]} << 8) |
         std::uint32_t{bytes[3]};
}

// The whole word must be a number that fits an int: "12px", "+5" and an empty word all fail.
bool ParseInt(std::string_view text, int& value) {
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  return ec == std::errc() && end == text.data() + text.size();
}

// Cuts the word off the front of the line; an empty result means none is left. Counting "\r" as a
// blank lets files with CRLF line ends parse.
std::string_view NextWord(std::string_view& line) {
  size_t start = line.find_first_not_of(" \t\r");
  if (start == std::string_view::npos) {
    line = {};
    return {};
  }
  line.remove_prefix(start);
  size_t end = line.find_first_of(" \t\r");
  std::string_view word = line.substr(0, end);
  line.remove_prefix(end == std::string_view::npos ? line.size() : end);
  return word;
}

}  // namespace

std::optional<SpriteLoader::PngSize> SpriteLoader::ReadPngSize(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  // 8 signature bytes, then 4 each for chunk length, chunk type, width and height: 24.
  std::array<unsigned char, 24> header{};
  if (!in.read(reinterpret_cast<char*>(header.data()), header.size())) return std::nullopt;
  if (!std::equal(kPngSignature.begin(), kPngSignature.end(), header.begin())) return std::nullopt;
  // The first chunk of every PNG is IHDR: length 13, then width and height.
  if (BigEndian(&header[8]) != 13 || std::string_view(reinterpret_cast<char*>(&header[12]), 4) != "IHDR") {
    return std::nullopt;
  }
  std::uint32_t width = BigEndian(&header[16]);
  std::uint32_t height = BigEndian(&header[20]);
  // The upper bound keeps the casts to int below from overflowing.
  if (width == 0 || height == 0 || width > 0x7FFFFFFF || height > 0x7FFFFFFF) return std::nullopt;
  return PngSize{static_cast<int>(width), static_cast<int>(height)};
}

std::optional<std::map<std::string, PixelRect, std::less<>>> SpriteLoader::ParseSheet(std::string_view text,
                                                                                      std::string& error) {
  std::map<std::string, PixelRect, std::less<>> cells;
  int lineNumber = 0;
  while (!text.empty()) {
    size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    ++lineNumber;
    // Without a "#" find gives npos and the whole line stays. Lines left blank are skipped but
    // still counted, so error messages match the file.
    line = line.substr(0, line.find('#'));
    std::string_view name = NextWord(line);
    if (name.empty()) continue;
    PixelRect cell;
    int* fields[] = {&cell.x, &cell.y, &cell.width, &cell.height};
    bool ok = true;
    // The first bad field stops further parsing. "pet 0 32 16 16" passes; a missing or sixth word
    // rejects the whole sheet.
    for (int* field : fields) ok = ok && ParseInt(NextWord(line), *field);
    ok = ok && NextWord(line).empty() && cell.x >= 0 && cell.y >= 0 && cell.width > 0 && cell.height > 0;
    if (!ok) {
      error = "line " + std::to_string(lineNumber) + ": expected \"name x y width height\"";
      return std::nullopt;
    }
    if (!cells.emplace(std::string(name), cell).second) {
      error = "line " + std::to_string(lineNumber) + ": cell \"" + std::string(name) + "\" listed twice";
      return std::nullopt;
    }
  }
  return cells;
}

// "items/pet.png" gives "items/pet.sheet".
std::filesystem::path SpriteLoader::SheetPathOf(const std::filesystem::path& png) {
  auto sheet = png;
  return sheet.replace_extension(".sheet");
}

std::shared_ptr<const Asset> SpriteLoader::Load(const std::filesystem::path& file, std::string_view subObject,
                                                std::string& error) {
  auto size = ReadPngSize(file);
  if (!size) {
    error = "not a PNG file";
    return nullptr;
  }
  if (size->width > kMaxSide || size->height > kMaxSide) {
    error = std::to_string(size->width) + "x" + std::to_string(size->height) + " is larger than " +
            std::to_string(kMaxSide) + " on a side";
    return nullptr;
  }
  PixelRect region{0, 0, size->width, size->height};
  if (!subObject.empty()) {
    std::ifstream in(SheetPathOf(file), std::ios::binary);
    if (!in) {
      error = "no sheet index " + SheetPathOf(file).filename().string() + " for the cell \"" + std::string(subObject) + "\"";
      return nullptr;
    }
    std::ostringstream text;
    text << in.rdbuf();
    auto cells = ParseSheet(text.str(), error);
    if (!cells) return nullptr;
    auto cell = cells->find(subObject);
    if (cell == cells->end()) {
      error = "no cell \"" + std::string(subObject) + "\" in " + SheetPathOf(file).filename().string();
      return nullptr;
    }
    const PixelRect& r = cell->second;
    // Subtracting avoids the overflow that x + width could cause. In an image 64 wide, a cell 16
    // wide may start at 48 at most; one 80 wide gives a limit of -16, which no x meets, as the
    // parser refuses negative ones.
    if (r.x > size->width - r.width || r.y > size->height - r.height) {
      error = "cell \"" + std::string(subObject) + "\" lies outside the image";
      return nullptr;
    }
    region = r;
  }
  return std::make_shared<SpriteAsset>(file, size->width, size->height, region);
}

}  // namespace engine
