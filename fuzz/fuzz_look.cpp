// Feeds arbitrary bytes to the reader of the look a picture carries: the PNG text-chunk reader
// (chunk by chunk, bounded, checksummed) and, when it finds a recipe, the recipe's reader. None
// may crash; a recipe that reads must read back the same from what it writes.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "FuzzOptions.h"
#include "data/DollRecipe.h"
#include "platform/core/Log.h"
#include "platform/render/PngText.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool quiet = (engine::Log::SetEchoToStderr(false), true);
  (void)quiet;
  std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
  engine::PngTextResult found = engine::FindPngText(in, DollRecipe::kKeyword, DollRecipe::kMaxBytes);
  if (found.text && found.text->size() > DollRecipe::kMaxBytes) __builtin_trap();
  // The recipe's reader on its own too, so the fuzzer need not build a valid picture first.
  const std::string text = found.text ? *found.text : std::string(reinterpret_cast<const char*>(data), size);
  DollRecipe::Reading reading = DollRecipe::Read(text);
  if (!reading.doll) return 0;
  DollRecipe::Reading again = DollRecipe::Read(DollRecipe::For(*reading.doll).text);
  if (!again.doll) __builtin_trap();
  DollData expected = *reading.doll;
  expected.uid.clear();
  expected.isNew = false;
  if (*again.doll != expected) __builtin_trap();
  return 0;
}
