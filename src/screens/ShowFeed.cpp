#include "screens/ShowFeed.h"

#include <system_error>

namespace show_feed {

std::string PictureNameOf(const UserSaveData& data, std::size_t index) {
  return index < data.dollShowItemData.size() ? data.dollShowItemData[index].id : std::string();
}

std::optional<std::filesystem::path> PictureFile(std::string_view storedName, const engine::DataFolder& folder) {
  if (storedName.starts_with('/')) storedName.remove_prefix(1);
  std::optional<std::filesystem::path> file = folder.Resolve(storedName);
  std::error_code error;
  if (!file || !std::filesystem::is_regular_file(*file, error)) return std::nullopt;
  return file;
}

std::optional<std::filesystem::path> PictureFileOf(const UserSaveData& data, std::size_t index,
                                                   const engine::DataFolder& folder) {
  std::string name = PictureNameOf(data, index);
  if (name.empty()) return std::nullopt;
  return PictureFile(name, folder);
}

std::optional<std::string> AcceptedName(std::string_view typed) {
  constexpr std::string_view kSpaces = " \t\r\n";
  std::size_t first = typed.find_first_not_of(kSpaces);
  if (first == std::string_view::npos) return std::nullopt;
  typed = typed.substr(first, typed.find_last_not_of(kSpaces) - first + 1);
  std::size_t characters = 0;
  std::size_t end = 0;
  for (; end < typed.size(); ++end) {
    bool startsCharacter = (static_cast<unsigned char>(typed[end]) & 0xC0) != 0x80;
    if (startsCharacter && characters++ == kMaxNameLength) break;
  }
  return std::string(typed.substr(0, end));
}

engine::Sprite SquareCrop(const engine::Sprite& picture) {
  engine::Sprite square = picture;
  const int width = picture.rect.width, height = picture.rect.height;
  if (height <= width) return square;
  // The doll's head and feet fit in a square starting a quarter down the spare height.
  square.rect.y = picture.rect.y + (height - width) / 4;
  square.rect.height = width;
  return square;
}

}  // namespace show_feed
