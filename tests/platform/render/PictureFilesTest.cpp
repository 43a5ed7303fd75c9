// PNG files as the game writes and reads them: a full disk leaves the old picture and no
// partial file, and a picture whose header claims a huge size, or that is cut short, is refused
// before decoding.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <string>

#include "../ScratchDir.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/render/PixelImage.h"
#include "platform/render/Renderer.h"
#include "platform/storage/SpriteLoader.h"
#include "support/TestEngine.h"

namespace {

using namespace engine;
namespace fs = std::filesystem;

// Drives the PNG code with files made in a scratch directory and checks both the answers and what
// is left on disk. Noise supplies pixels for SavePng, while WriteHeaderOnly and cut copies of a
// saved picture supply the bad input. SaveWithLittleRoom runs SavePng in a child process under a
// file size limit. The refusal tests ask PictureProblem for the reason, then check that LoadPng
// and the renderer's texture cache turn the same file down.
PixelImage Noise(int w, int h, std::uint32_t seed) {
  PixelImage img{w, h, std::vector<std::uint8_t>(static_cast<size_t>(w) * h * 4)};
  // The 32-bit arithmetic wraps, so a seed gives the same picture each time. The top byte is used
  // because the low bits of such a generator repeat quickly. Noise hardly compresses, which keeps
  // the PNG near its raw size: 256x256 is 262144 bytes, far over the 8192 limit used below.
  for (auto& byte : img.rgba) byte = static_cast<std::uint8_t>((seed = seed * 1664525u + 1013904223u) >> 24);
  return img;
}

int FilesIn(const fs::path& dir) {
  int n = 0;
  // Counts entries whatever their names, so a leftover temporary file shows up without the test
  // knowing what it would be called.
  for ([[maybe_unused]] const auto& entry : fs::directory_iterator(dir)) ++n;
  return n;
}

// A PNG signature and IHDR chunk claiming `width`×`height`, then straight to IEND.
void WriteHeaderOnly(const fs::path& file, std::uint32_t width, std::uint32_t height) {
  const unsigned char start[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
  // PNG stores integers with the high byte first: 60000 is 0xEA60 and becomes 00 00 EA 60.
  auto be = [](std::uint32_t v) {
    return std::string{static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8),
                       static_cast<char>(v)};
  };
  // The lengths 5 and 12 are given explicitly because the literals contain zero bytes, at which a
  // plain C string would end. The temporary stream closes with the statement, so the file is
  // complete on return.
  std::ofstream(file, std::ios::binary) << std::string(reinterpret_cast<const char*>(start), sizeof start)
                                        << be(width) << be(height) << std::string("\x08\x06\0\0\0", 5)
                                        << std::string(4, '\0') << std::string("\0\0\0\0IEND\xAE\x42\x60\x82", 12);
}

// The write runs in a child whose files may not grow past a few kilobytes: the kernel then
// fails the write (EFBIG) exactly as a full disk fails it (ENOSPC).
bool SaveWithLittleRoom(const PixelImage& image, const fs::path& file) {
  // A lowered hard limit cannot be raised again by an ordinary process, so it is set in a child
  // and the test process keeps its own.
  pid_t child = fork();
  if (child == 0) {
    // By default SIGXFSZ kills the process that passes the limit; with it ignored, the write
    // returns an error that SavePng can handle.
    signal(SIGXFSZ, SIG_IGN);
    rlimit limit{8192, 8192};
    setrlimit(RLIMIT_FSIZE, &limit);
    // _exit keeps the child from running on into the rest of the test, and from flushing output
    // buffers copied from the parent.
    _exit(SavePng(image, file) ? 0 : 1);
  }
  int status = 0;
  waitpid(child, &status, 0);
  // True needs a normal exit with code 0; a child ended by a signal also gives false.
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST(PictureFiles, AFullDiskKeepsTheOldPictureAndLeavesNoPartialFile) {
  ScratchDir dir;
  PixelImage old = Noise(16, 16, 1);
  ASSERT_TRUE(SavePng(old, dir / "shot.png"));
  EXPECT_FALSE(SaveWithLittleRoom(Noise(256, 256, 2), dir / "shot.png")) << "a failed write is reported";
  EXPECT_FALSE(SaveWithLittleRoom(Noise(256, 256, 3), dir / "new.png"));
  // Counted before small.png is written below, which would make it two.
  EXPECT_EQ(FilesIn(dir.path()), 1) << "no temporary file and no truncated new.png";
  auto kept = LoadPng(dir / "shot.png");
  ASSERT_TRUE(kept);
  EXPECT_EQ(kept->rgba, old.rgba) << "the earlier picture is whole";

  // 8x8 is 256 bytes of pixels, well under the limit. Its success shows that the size, not the
  // child's setup, made the two saves above fail.
  EXPECT_TRUE(SaveWithLittleRoom(Noise(8, 8, 4), dir / "small.png")) << "what fits is written";
  EXPECT_TRUE(LoadPng(dir / "small.png"));
}

TEST(PictureFiles, HugeOrBrokenHeadersAreRefusedBeforeDecoding) {
  ScratchDir dir;
  testing_support::TestEngine test;
  Renderer renderer;
  WriteHeaderOnly(dir / "huge.png", 60000, 60000);
  // One pixel over the limit in width alone, the counterpart of limit.png, which sits exactly on
  // it.
  WriteHeaderOnly(dir / "wide.png", 8193, 10);
  WriteHeaderOnly(dir / "stage.png", 1080, 1921);
  ASSERT_TRUE(SavePng(Noise(8192, 1, 5), dir / "limit.png"));
  std::ofstream(dir / "text.png") << "not a picture at all";

  EXPECT_EQ(PictureProblem(dir / "huge.png"), "60000x60000 is larger than the 8192x8192 allowed");
  EXPECT_NE(PictureProblem(dir / "wide.png"), "");
  EXPECT_EQ(PictureProblem(dir / "limit.png"), "") << "8192 on a side is allowed";
  EXPECT_EQ(PictureProblem(dir / "text.png"), "not a PNG file");
  // The same file passes the default limits and fails the stage's, by a single row: 1921 against
  // 1920.
  EXPECT_EQ(PictureProblem(dir / "stage.png"), "");
  EXPECT_EQ(PictureProblem(dir / "stage.png", kStagePictureWidth, kStagePictureHeight),
            "1080x1921 is larger than the 1080x1920 allowed");

  // Each way of loading is tried by itself, since each has to refuse the file and report it in its
  // own words.
  for (const char* name : {"huge.png", "wide.png"}) {
    SCOPED_TRACE(name);
    LogCapture log;
    EXPECT_FALSE(LoadPng(dir / name));
    EXPECT_EQ(renderer.textures().Get(dir / name), nullptr);
    std::string error;
    EXPECT_EQ(SpriteLoader::Load(dir / name, "", error), nullptr);
    EXPECT_NE(error.find("is larger than 8192 on a side"), std::string::npos) << error;
    EXPECT_TRUE(log.Contains("LoadPng: refused " + (dir / name).string())) << "the warning names the file";
    EXPECT_TRUE(log.Contains("TextureCache: refused " + (dir / name).string()));
  }
}

TEST(PictureFiles, APictureCutShortIsRefusedBeforeItsDecodeCanHang) {
  ScratchDir dir;
  testing_support::TestEngine test;
  Renderer renderer;
  ASSERT_TRUE(SavePng(Noise(40, 30, 9), dir / "whole.png"));
  const std::string whole = [&] {
    std::ifstream in(dir / "whole.png", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }();
  // Found by fuzzing: the decoder read the cut tRNS chunk again and again, for ever.
  fs::copy_file(std::string(PINAFORE_TEST_FIXTURES) + "/pictures/cut-in-a-chunk.png", dir / "cut-in-a-chunk.png");
  // The closing IEND chunk has no data, so it is 12 bytes: 4 of length, 4 of type and 4 of
  // checksum. Dropping them leaves the picture data whole and only the end missing.
  std::ofstream(dir / "no-end.png", std::ios::binary) << whole.substr(0, whole.size() - 12);
  std::ofstream(dir / "cut-in-the-data.png", std::ios::binary) << whole.substr(0, whole.size() / 2);
  std::ofstream(dir / "trailing.png", std::ios::binary) << whole << "bytes after the end";

  for (const char* name : {"cut-in-a-chunk.png", "no-end.png", "cut-in-the-data.png"}) {
    SCOPED_TRACE(name);
    LogCapture log;
    // Only the words "cut short" are looked for, so the rest of the message may differ between the
    // three files.
    EXPECT_NE(PictureProblem(dir / name).find("cut short"), std::string::npos) << PictureProblem(dir / name);
    EXPECT_FALSE(LoadPng(dir / name));
    EXPECT_EQ(renderer.textures().Get(dir / name), nullptr);
  }
  EXPECT_EQ(PictureProblem(dir / "trailing.png"), "") << "bytes after IEND are the file's own business";
  EXPECT_TRUE(LoadPng(dir / "trailing.png"));
  // The uncut file must load, which ties the refusals of its two shortened copies to the missing
  // bytes.
  EXPECT_TRUE(LoadPng(dir / "whole.png"));
}

}  // namespace
