// Feeds arbitrary bytes to the reader of the analytics store, as the file would be found in the
// data folder (the `analytics` command lists it). Reading never crashes, and asking for the last
// few records gives as many as there are, up to that number.
#include <cstddef>
#include <cstdint>
#include <algorithm>
#include <string>
#include <string_view>

#include "FuzzOptions.h"
#include "FuzzScratch.h"
#include "platform/core/Log.h"
#include "platform/sdk/LocalAnalytics.h"

namespace {

const FuzzScratch& Scratch() {
  static const FuzzScratch scratch;
  return scratch;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool quiet = (engine::Log::SetEchoToStderr(false), true);
  (void)quiet;
  const std::string name(engine::sdk::LocalAnalytics::kFileName);
  Scratch().Write(name, std::string_view(reinterpret_cast<const char*>(data), size));
  std::string error;
  auto all = engine::sdk::LocalAnalytics::ReadLast(Scratch() / name, 0, error);
  auto last = engine::sdk::LocalAnalytics::ReadLast(Scratch() / name, 3, error);
  // The order of rows sharing an id is SQLite's to choose, so only the counts must agree.
  if (all && last && last->size() != std::min<size_t>(all->size(), 3)) __builtin_trap();
  Scratch().Empty();
  return 0;
}
