// Text carried inside a PNG file, in its international text chunks (iTXt): invisible in any
// picture viewer, kept by copies and shares. The game puts a doll's recipe in every photo of
// a doll (see doll/DollRecipe.h); SavePng writes the chunks, FindPngText reads one back.
// Rule: a file is read chunk by chunk and a chunk longer than the caller's limit is skipped
// unread, so a hostile or huge file costs no more than that limit in memory.
#pragma once

#include <cstddef>
#include <filesystem>
#include <istream>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// One text chunk: a keyword (1 to 79 Latin-1 letters, no spaces at either end) and UTF-8 text.
struct PngText {
  std::string keyword;
  std::string text;
};

/// What FindPngText found, or why it found nothing.
struct PngTextResult {
  std::optional<std::string> text;
  std::string problem;  // empty when the text was found; else a few words ("not a PNG picture")
};

/// The text of the first uncompressed iTXt chunk named `keyword` in the PNG read from `in`.
/// Nothing, with the reason, when the bytes are not a PNG, end before the picture's end, hold
/// a damaged chunk (its checksum does not match), or the chunk is missing, compressed or
/// longer than `maxBytes`.
PngTextResult FindPngText(std::istream& in, std::string_view keyword, std::size_t maxBytes);
PngTextResult FindPngText(const std::filesystem::path& file, std::string_view keyword, std::size_t maxBytes);

/// The data of an uncompressed iTXt chunk holding `text` (without the chunk's length, type and
/// checksum, which the PNG writer adds).
std::string ItxtData(const PngText& text);

}  // namespace engine
