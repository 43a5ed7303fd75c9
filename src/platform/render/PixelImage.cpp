#include "platform/render/PixelImage.h"

#include <SDL.h>
#include <SDL_image.h>
#include <png.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <system_error>

#include "platform/core/Log.h"
#include "platform/storage/SpriteLoader.h"

namespace engine {

namespace {

// Level 1 without row filters: about three times faster to encode than SDL_image's default
// (7 ms against 21 ms for a 540x960 frame), for a file about 20 % larger. The flush to disk
// comes on top.
constexpr int kCompressionLevel = 1;

// Reached by both libpng callbacks through the io pointer. Once failed is set it stays set, and
// later writes and flushes do nothing.
struct WriteTarget {
  std::FILE* file;
  bool failed = false;
};

void WriteBytes(png_structp png, png_bytep data, png_size_t length) {
  auto* target = static_cast<WriteTarget*>(png_get_io_ptr(png));
  // A short write is only recorded here; encoding runs on and EncodePng reports the failure at its
  // end.
  if (!target->failed && std::fwrite(data, 1, length, target->file) != length) target->failed = true;
}

void FlushBytes(png_structp png) {
  auto* target = static_cast<WriteTarget*>(png_get_io_ptr(png));
  if (!target->failed && std::fflush(target->file) != 0) target->failed = true;
}

// libpng reports its own errors by a long jump back here; nothing with a destructor lives
// between the setjmp and the calls that may jump.
bool EncodePng(const PixelImage& image, const std::vector<std::string>& textChunks, WriteTarget& target) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (!png) return false;
  png_infop info = png_create_info_struct(png);
  if (!info || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_set_write_fn(png, &target, WriteBytes, FlushBytes);
  png_set_compression_level(png, kCompressionLevel);
  png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
  png_set_IHDR(png, info, static_cast<png_uint_32>(image.width), static_cast<png_uint_32>(image.height), 8,
               PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_BASE, PNG_FILTER_TYPE_BASE);
  png_write_info(png, info);
  for (const std::string& data : textChunks)
    png_write_chunk(png, reinterpret_cast<png_const_bytep>("iTXt"), reinterpret_cast<png_const_bytep>(data.data()),
                    data.size());
  for (int y = 0; y < image.height; ++y)
    png_write_row(png, const_cast<png_bytep>(&image.rgba[static_cast<size_t>(y) * image.width * 4]));
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return !target.failed;
}

// Everything written has reached the disk (a full disk shows up here at the latest).
bool CloseDurably(std::FILE* file) {
  // fflush must come first: fsync only covers what has already left the stdio buffer.
  bool ok = std::fflush(file) == 0 && fsync(fileno(file)) == 0;
  // fclose stands before ok so that the file is closed even when flushing failed.
  return std::fclose(file) == 0 && ok;
}

// SDL_image's reader ignores a short read and libpng then reads the same stale bytes again and
// again: a picture cut short inside a chunk would hang its decode for ever. So every chunk, from
// the header to IEND, must lie inside the file.
bool ChunksInsideFile(const std::filesystem::path& file) {
  std::error_code ec;
  const std::uint64_t size = std::filesystem::file_size(file, ec);
  std::ifstream in(file, std::ios::binary);
  if (ec || !in) return false;
  std::uint64_t at = 8;  // past the signature
  unsigned char head[8];
  while (at + 12 <= size) {
    in.seekg(static_cast<std::streamoff>(at));
    if (!in.read(reinterpret_cast<char*>(head), sizeof head)) return false;
    const std::uint64_t length = (std::uint64_t{head[0]} << 24) | (head[1] << 16) | (head[2] << 8) | head[3];
    at += 12 + length;  // length, type, data, CRC
    if (at > size) return false;
    if (std::memcmp(head + 4, "IEND", 4) == 0) return true;
  }
  return false;
}

}  // namespace

Color PixelImage::At(int x, int y) const {
  if (x < 0 || y < 0 || x >= width || y >= height) return Color::Clear();
  // Four bytes a pixel, row by row: at width 540, pixel (10, 20) starts at byte (20 * 540 + 10) *
  // 4 = 43240.
  const std::uint8_t* p = &rgba[(static_cast<size_t>(y) * width + x) * 4];
  return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

bool SavePng(const PixelImage& image, const std::filesystem::path& file, const std::vector<PngText>& texts) {
  if (image.empty() || image.rgba.size() < static_cast<size_t>(image.width) * image.height * 4) {
    Log::Warning("SavePng: empty image, nothing written to " + file.string());
    return false;
  }
  std::filesystem::path temporary = file;
  temporary += ".tmp-" + std::to_string(::getpid());
  std::FILE* out = std::fopen(temporary.c_str(), "wb");
  if (!out) {
    Log::Warning("SavePng: cannot write " + file.string() + ": " + std::strerror(errno));
    return false;
  }
  WriteTarget target{out};
  std::vector<std::string> textChunks;
  for (const PngText& text : texts) textChunks.push_back(ItxtData(text));
  bool encoded = EncodePng(image, textChunks, target);
  int error = errno;
  bool closed = CloseDurably(out);
  if (!closed) error = errno;
  std::error_code renamed;
  if (encoded && closed) std::filesystem::rename(temporary, file, renamed);
  if (!encoded || !closed || renamed) {
    std::error_code ignored;
    std::filesystem::remove(temporary, ignored);
    Log::Warning("SavePng: cannot write " + file.string() + ": " +
                 (renamed ? renamed.message() : std::string(std::strerror(error ? error : EIO))));
    return false;
  }
  return true;
}

std::string PictureProblem(const std::filesystem::path& file, int maxWidth, int maxHeight) {
  auto size = SpriteLoader::ReadPngSize(file);
  if (!size) return "not a PNG file";
  if (size->width > maxWidth || size->height > maxHeight)
    return std::to_string(size->width) + "x" + std::to_string(size->height) + " is larger than the " +
           std::to_string(maxWidth) + "x" + std::to_string(maxHeight) + " allowed";
  if (!ChunksInsideFile(file)) return "cut short (a chunk runs past the end, or there is no IEND)";
  return {};
}

std::optional<PixelImage> LoadPng(const std::filesystem::path& file) {
  // Done before IMG_Load, so an oversized picture is turned away without allocating its pixels.
  if (std::string problem = PictureProblem(file); !problem.empty()) {
    Log::Warning("LoadPng: refused " + file.string() + ": " + problem);
    return std::nullopt;
  }
  SDL_Surface* loaded = IMG_Load(file.string().c_str());
  if (!loaded) {
    Log::Warning("LoadPng: cannot read " + file.string() + ": " + IMG_GetError());
    return std::nullopt;
  }
  // RGBA32 means the bytes lie as R, G, B, A in memory on either endianness, the layout At and
  // EncodePng expect.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (!rgba) {
    Log::Warning(std::string("LoadPng: ") + SDL_GetError());
    return std::nullopt;
  }
  PixelImage image{rgba->w, rgba->h, std::vector<std::uint8_t>(static_cast<size_t>(rgba->w) * rgba->h * 4)};
  SDL_LockSurface(rgba);
  // Copied by row because a surface's pitch may exceed width * 4, while image.rgba has no padding.
  for (int y = 0; y < rgba->h; ++y)
    std::memcpy(&image.rgba[static_cast<size_t>(y) * rgba->w * 4],
                static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch,
                static_cast<size_t>(rgba->w) * 4);
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  return image;
}

}  // namespace engine
