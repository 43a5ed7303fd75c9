// Text chunks in the PNGs the game writes: written by SavePng, found again whatever else the
// file holds, and a damaged, cut, compressed, oversized or foreign file gives nothing (with a
// reason) instead of a crash or a huge read.
#include "platform/render/PngText.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <fstream>
#include <sstream>
#include <string>

#include "../ScratchDir.h"
#include "platform/render/PixelImage.h"

namespace {

using namespace engine;

std::string FileBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The chunk whose data starts at `dataStart` gets a checksum matching its (edited) bytes again.
void Rechecksum(std::string& png, std::size_t dataStart) {
  const auto* p = reinterpret_cast<const unsigned char*>(png.data()) + dataStart - 8;
  const std::size_t length = (std::size_t{p[0]} << 24) | (p[1] << 16) | (p[2] << 8) | p[3];
  uLong crc = crc32(0L, p + 4, static_cast<uInt>(length + 4));
  for (int i = 0; i < 4; ++i) png[dataStart + length + i] = static_cast<char>((crc >> (24 - 8 * i)) & 0xff);
}

PngTextResult Find(const std::string& bytes, std::size_t maxBytes = 1024) {
  std::istringstream in(bytes);
  return FindPngText(in, "pinafore-doll", maxBytes);
}

// A written 4x4 picture with two chunks: another program's and ours, with non-ASCII text.
class PngTextTest : public ::testing::Test {
 protected:
  void SetUp() override {
    PixelImage image{4, 4, std::vector<std::uint8_t>(4 * 4 * 4, 200)};
    ASSERT_TRUE(SavePng(image, scratch / "doll.png", {{"Software", "a camera"}, {"pinafore-doll", text}}));
    bytes = FileBytes(scratch / "doll.png");
    offset = bytes.find("pinafore-doll");
    ASSERT_NE(offset, std::string::npos);
  }
  ScratchDir scratch;
  const std::string text = R"({"format":1,"doll":{"hat":{"code":"Hat_00002"}},"note":"Rosé ✿"})";
  std::string bytes;
  std::size_t offset = 0;
};

TEST_F(PngTextTest, WrittenTextIsFoundAndThePictureStillReads) {
  PngTextResult found = FindPngText(scratch / "doll.png", "pinafore-doll", 1024);
  ASSERT_TRUE(found.text) << found.problem;
  EXPECT_EQ(*found.text, text);
  auto picture = LoadPng(scratch / "doll.png");
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->width, 4);
  EXPECT_EQ(FindPngText(scratch / "doll.png", "Software", 1024).text, "a camera");
}

TEST_F(PngTextTest, BrokenOrForeignFilesGiveNothingAndSayWhy) {
  std::string damaged = bytes;
  damaged[offset + 20] ^= 0x20;  // inside our text: its checksum no longer matches
  std::string compressed = bytes;
  compressed[offset + 14] = 1;  // the compression flag after the keyword's terminator
  Rechecksum(compressed, offset);
  std::string huge = bytes.substr(0, offset - 8);
  huge += std::string("\x10\x00\x00\x00iTXt", 8);  // claims 256 MiB, holds a few bytes
  huge += "pinafore-doll";
  PixelImage image{2, 2, std::vector<std::uint8_t>(2 * 2 * 4, 9)};
  ASSERT_TRUE(SavePng(image, scratch / "other.png", {{"Software", "a camera"}}));
  const std::string noRecipe = FileBytes(scratch / "other.png");
  struct Case {
    const char* name;
    std::string bytes;
    std::size_t maxBytes;
    const char* problem;
  };
  const Case cases[] = {
      {"not a picture", "{\"format\": 1}", 1024, "not a PNG picture"},
      {"empty", "", 1024, "not a PNG picture"},
      {"cut inside the text", bytes.substr(0, offset + 10), 1024, "the picture is cut short"},
      {"cut before its end", bytes.substr(0, bytes.size() - 12), 1024, "the picture is cut short"},
      {"damaged text", damaged, 1024, "the picture is damaged"},
      {"compressed text", compressed, 1024, "its text is compressed"},
      {"longer than the caller takes", bytes, 16, "its text is too long"},
      {"a huge claimed length", huge, 1024, "the picture is cut short"},
      {"another program's text only", noRecipe, 1024, "the picture carries no such text"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    PngTextResult found = Find(c.bytes, c.maxBytes);
    EXPECT_FALSE(found.text.has_value());
    EXPECT_EQ(found.problem, c.problem);
  }
}

}  // namespace
