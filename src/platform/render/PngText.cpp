#include "platform/render/PngText.h"

#include <array>
#include <cstdint>
#include <fstream>

namespace engine {
namespace {

constexpr std::array<unsigned char, 8> kSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
// The PNG format caps a chunk's length at 2^31 - 1.
constexpr std::uint32_t kMaxChunkLength = 0x7fffffffu;

// The CRC-32 every PNG chunk carries over its type and data (the polynomial of ISO 3309).
class Crc32 {
 public:
  void Add(std::string_view bytes) {
    for (unsigned char b : bytes) value_ = Table()[(value_ ^ b) & 0xff] ^ (value_ >> 8);
  }
  std::uint32_t Value() const { return value_ ^ 0xffffffffu; }

 private:
  static const std::array<std::uint32_t, 256>& Table() {
    static const std::array<std::uint32_t, 256> table = [] {
      std::array<std::uint32_t, 256> t{};
      for (std::uint32_t n = 0; n < 256; ++n) {
        std::uint32_t c = n;
        for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xedb88320u ^ (c >> 1) : c >> 1;
        t[n] = c;
      }
      return t;
    }();
    return table;
  }
  std::uint32_t value_ = 0xffffffffu;
};

std::uint32_t BigEndian(const unsigned char* p) {
  return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}

bool ReadExactly(std::istream& in, char* to, std::size_t count) {
  in.read(to, static_cast<std::streamsize>(count));
  return static_cast<std::size_t>(in.gcount()) == count;
}

// The text of an iTXt chunk's data when it is `keyword`'s and uncompressed:
// keyword \0 compression-flag method language \0 translated-keyword \0 text.
std::optional<std::string> ItxtText(const std::string& data, std::string_view keyword, bool& compressed) {
  const std::size_t keywordEnd = data.find('\0');
  if (keywordEnd == std::string::npos || std::string_view(data).substr(0, keywordEnd) != keyword) return std::nullopt;
  if (data.size() < keywordEnd + 3) return std::nullopt;
  compressed = data[keywordEnd + 1] != 0;
  if (compressed) return std::nullopt;
  const std::size_t languageEnd = data.find('\0', keywordEnd + 3);
  if (languageEnd == std::string::npos) return std::nullopt;
  const std::size_t translatedEnd = data.find('\0', languageEnd + 1);
  if (translatedEnd == std::string::npos) return std::nullopt;
  return data.substr(translatedEnd + 1);
}

}  // namespace

PngTextResult FindPngText(std::istream& in, std::string_view keyword, std::size_t maxBytes) {
  std::array<char, 8> signature{};
  if (!ReadExactly(in, signature.data(), signature.size()) ||
      !std::equal(signature.begin(), signature.end(), kSignature.begin(),
                  [](char a, unsigned char b) { return static_cast<unsigned char>(a) == b; }))
    return {std::nullopt, "not a PNG picture"};
  bool sawCompressed = false, sawTooLong = false;
  // A picture cut short gives nothing even when the text came before the cut: whoever sent
  // it, it is not the picture the game wrote.
  std::optional<std::string> found;
  while (true) {
    std::array<unsigned char, 8> head{};
    if (!ReadExactly(in, reinterpret_cast<char*>(head.data()), head.size())) return {std::nullopt, "the picture is cut short"};
    const std::uint32_t length = BigEndian(head.data());
    const std::string type(reinterpret_cast<const char*>(head.data() + 4), 4);
    if (length > kMaxChunkLength) return {std::nullopt, "the picture is damaged"};
    if (type == "IEND") break;
    // Only a text chunk that may be ours and fits the limit is read; the rest is skipped.
    const bool wanted = !found && type == "iTXt" && length > keyword.size();
    if (!wanted || length > maxBytes + keyword.size() + 5) {
      sawTooLong = sawTooLong || wanted;
      in.seekg(static_cast<std::streamoff>(length) + 4, std::ios::cur);
      if (!in) return {std::nullopt, "the picture is cut short"};
      continue;
    }
    std::string data(length, '\0');
    std::array<unsigned char, 4> crc{};
    if (!ReadExactly(in, data.data(), length) || !ReadExactly(in, reinterpret_cast<char*>(crc.data()), crc.size()))
      return {std::nullopt, "the picture is cut short"};
    Crc32 check;
    check.Add(type);
    check.Add(data);
    if (check.Value() != BigEndian(crc.data())) return {std::nullopt, "the picture is damaged"};
    bool compressed = false;
    std::optional<std::string> text = ItxtText(data, keyword, compressed);
    sawCompressed = sawCompressed || compressed;
    if (text && text->size() <= maxBytes) found = std::move(text);
    sawTooLong = sawTooLong || (text && !found);
  }
  if (found) return {std::move(found), {}};
  if (sawTooLong) return {std::nullopt, "its text is too long"};
  if (sawCompressed) return {std::nullopt, "its text is compressed"};
  return {std::nullopt, "the picture carries no such text"};
}

PngTextResult FindPngText(const std::filesystem::path& file, std::string_view keyword, std::size_t maxBytes) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return {std::nullopt, "the file cannot be read"};
  return FindPngText(in, keyword, maxBytes);
}

std::string ItxtData(const PngText& text) {
  std::string data = text.keyword;
  data.push_back('\0');
  data.push_back('\0');  // not compressed
  data.push_back('\0');  // compression method (unused)
  data.push_back('\0');  // no language tag
  data.push_back('\0');  // no translated keyword
  return data + text.text;
}

}  // namespace engine
