// Feeds arbitrary bytes to the reader of each stored key of the player's data and of the home
// room, as the game reads them at start-up (lenient: bad fields default, unreadable elements
// are left out). The first byte picks the key's shape. What the reader accepts must write
// back to a text that reads again without a single problem and writes back the same.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzOptions.h"
#include "data/DollData.h"
#include "data/DollShowItemData.h"
#include "data/DressItemType.h"
#include "data/HomeItemSerializedData.h"
#include "data/ItemType.h"
#include "data/StoredUserKey.h"
#include "data/UserInfo.h"
#include "framework/JsonFields.h"
#include "platform/core/Log.h"

namespace {

// Reads `text` as the game does; nothing when the whole text is kept aside.
template <class T>
std::optional<std::string> ReadAndWrite(std::string_view text, int& problems) {
  Kova::JsonParseResult parsed = Kova::ParseJsonLimited(text, stored_user_key::kMaxDepth);
  if (!parsed) return std::nullopt;
  engine::LogCapture log;
  Kova::JsonReadContext read("Fuzz", "key", [](const std::string&, const Kova::Json&, const std::string&) {});
  T value{};
  if (read.Read(*parsed.value, value)) return std::nullopt;
  problems = read.leftOut() + static_cast<int>(log.Lines().size());
  return Kova::Json(value).dump(-1, ' ', false, Kova::Json::error_handler_t::replace);
}

template <class T>
void RoundTrip(std::string_view text) {
  int problems = 0;
  auto written = ReadAndWrite<T>(text, problems);
  if (!written) return;
  int again = 0;
  auto rewritten = ReadAndWrite<T>(*written, again);
  if (!rewritten || again != 0 || *rewritten != *written) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool quiet = (engine::Log::SetEchoToStderr(false), true);
  (void)quiet;
  if (size == 0) return 0;
  const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
  switch (data[0] % 8) {
    case 0: RoundTrip<UserInfo>(text); break;                                   // UserData.userInfoKey
    case 1: RoundTrip<std::vector<DollData>>(text); break;                      // UserData.dolls
    case 2: RoundTrip<std::vector<ItemType>>(text); break;                      // unlockedItemCategory
    case 3: RoundTrip<std::vector<DressItemType>>(text); break;                 // unlockedDressCategory
    case 4: RoundTrip<std::vector<std::string>>(text); break;                   // codes, gift packs, pictures
    case 5: RoundTrip<std::vector<std::int32_t>>(text); break;                  // daily and online rewards
    case 6: RoundTrip<std::vector<DollShowItemData>>(text); break;              // UserData.dollShowItemData
    case 7: RoundTrip<std::vector<HomeItemSerializedData>>(text); break;        // HomeItemData
  }
  return 0;
}
