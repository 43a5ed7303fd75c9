// Feeds arbitrary bytes to the preferences store as its own files would be found in the data
// folder: the store file alone, an empty store beside a write-ahead log (the recovery from the
// log, its page size read from the log's header), or a store and its log. The first byte picks
// the layout; with a log the next two bytes say how many bytes of the rest are the store's.
// Opening never fails, and a value set afterwards is either saved (and then read back by the
// next open) or still pending.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzOptions.h"
#include "FuzzScratch.h"
#include "platform/core/Log.h"
#include "platform/storage/Prefs.h"

namespace {

const FuzzScratch& Scratch() {
  static const FuzzScratch scratch;
  return scratch;
}

void Lay(std::uint8_t layout, std::string_view rest) {
  const std::string store(engine::Prefs::kFileName), wal = store + "-wal";
  switch (layout % 3) {
    case 0: Scratch().Write(store, rest); break;
    case 1:
      Scratch().Write(store, "");
      Scratch().Write(wal, rest);
      break;
    case 2: {
      if (rest.size() < 2) return;
      const size_t split = std::min<size_t>((std::uint8_t(rest[0]) << 8 | std::uint8_t(rest[1])), rest.size() - 2);
      Scratch().Write(store, rest.substr(2, split));
      Scratch().Write(wal, rest.substr(2 + split));
      break;
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool quiet = (engine::Log::SetEchoToStderr(false), true);
  (void)quiet;
  if (size == 0) return 0;
  Lay(data[0], std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1));
  const auto path = Scratch() / engine::Prefs::kFileName;
  {
    auto prefs = engine::Prefs::Open(path);
    if (!prefs) __builtin_trap();
    prefs->SetString("fuzz", "kept");
    const bool saved = prefs->Save();
    if (saved == prefs->HasPendingChanges()) __builtin_trap();
    if (saved) {
      prefs.reset();
      if (engine::Prefs::Open(path)->GetString("fuzz") != "kept") __builtin_trap();
    }
  }
  Scratch().Empty();
  return 0;
}
