/*
 * Finds the picture file behind a stored show result and prepares the feed's texts and picture
 * crop. PictureFileOf goes from index to stored name to checked file, and a failure at any step
 * gives nothing. The name functions share PrefixBytes, which keeps their cuts on UTF-8 character
 * boundaries.
 */
#include "screens/ShowFeed.h"

#include <system_error>

namespace show_feed {

std::string PictureNameOf(const UserSaveData& data, std::size_t index) {
  return index < data.dollShowItemData.size() ? data.dollShowItemData[index].id : std::string();
}

std::optional<std::filesystem::path> PictureFile(std::string_view storedName, const engine::DataFolder& folder) {
  if (storedName.starts_with('/')) storedName.remove_prefix(1);
  std::optional<std::filesystem::path> file = folder.Resolve(storedName);
  // With an error code the check reports a failure as false instead of throwing.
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

namespace {

// The byte length of the first `characters` code points of `text` (all of it when shorter).
std::size_t PrefixBytes(std::string_view text, std::size_t characters) {
  std::size_t seen = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // UTF-8 continuation bytes have the form 10xxxxxx; any other byte begins a code point.
    bool startsCharacter = (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80;
    // The count rises after the comparison, so for 2 characters the loop stops at the start of the
    // third and returns its offset.
    if (startsCharacter && seen++ == characters) return i;
  }
  return text.size();
}

}  // namespace

std::string CutName(std::string_view name, std::size_t maxCharacters) {
  if (maxCharacters == 0) return {};
  if (PrefixBytes(name, maxCharacters) == name.size()) return std::string(name);
  // One character is given up for the ellipsis: "abcdef" cut to 4 becomes "abc…".
  return std::string(name.substr(0, PrefixBytes(name, maxCharacters - 1))) + "\u2026";
}

std::string NameFieldText(std::string_view storedName) {
  // A name equal to the default counts as not chosen, even if the player typed it herself.
  return storedName == UserInfo{}.nameUser ? std::string() : std::string(storedName);
}

std::string_view CountWord(std::int64_t count, std::string_view singular, std::string_view plural) {
  return count == 1 ? singular : plural;
}

std::optional<std::string> AcceptedName(std::string_view typed) {
  constexpr std::string_view kSpaces = " \t\r\n";
  std::size_t first = typed.find_first_not_of(kSpaces);
  if (first == std::string_view::npos) return std::nullopt;
  typed = typed.substr(first, typed.find_last_not_of(kSpaces) - first + 1);
  return std::string(typed.substr(0, PrefixBytes(typed, kMaxNameLength)));
}

engine::PixelRect SquareRegion(int width, int height) {
  if (height <= width) return {0, 0, width, height};
  // The doll's head and feet fit in a square starting a quarter down the spare height.
  return {0, (height - width) / 4, width, width};
}

}  // namespace show_feed
