// Feeds arbitrary bytes to every catalogue reader, the skeleton template reader and the
// stored home room. The first byte picks the reader; the rest is the text. Whatever is read
// must also write back out.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "FuzzOptions.h"
#include "data/AvatarData.h"
#include "data/CategoryDb.h"
#include "data/DailyInitData.h"
#include "data/DressDb.h"
#include "data/GiftPackData.h"
#include "data/HomeItemData.h"
#include "data/ItemDb.h"
#include "data/OnlineRewardData.h"
#include "data/ThemeData.h"
#include "platform/anim/SkeletonData.h"
#include "platform/core/Log.h"
#include "platform/storage/Prefs.h"

namespace {

// A text the reader refuses ends here without a failure. An accepted record goes through its own
// conversion to JSON and is dumped, so the writer meets whatever odd values the reader let
// through.
template <class T>
void Populate(std::string_view text) {
  T record;
  std::string error;
  if (Kova::JsonUtils::PopulateFromText(text, record, error)) {
    Kova::Json json = record;
    (void)json.dump();
  }
}

template <class Db>
void Import(std::string_view text) {
  Db db;
  if (db.ImportFromText(text, "fuzz")) {
    Kova::Json json = Kova::Json::object();
    // Each entry is dereferenced without a check, so an import that succeeds must leave no null
    // record in the dictionary.
    for (const auto& [code, record] : db.itemsDictionary) json[code] = *record;
    (void)json.dump();
    (void)db.CheckIdDuplicate();
    db.SortBy(SortKind::ById);
    db.LoadDataToDictionary();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The static initialiser runs once, on the first input; the comma expression silences the log's
  // echo and then yields true.
  static const bool quiet = (engine::Log::SetEchoToStderr(false), true);
  (void)quiet;
  if (size == 0) return 0;
  // The empty input has already returned, so size - 1 cannot wrap; a one-byte input gives its
  // reader an empty text.
  const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
  // The remainder gives every byte value a reader: byte 43 leaves 3 and reads ThemeData.
  switch (data[0] % 10) {
    case 0: Import<DressDb>(text); break;
    case 1: Import<ItemDb>(text); break;
    case 2: {
      CategoryDb db;
      db.ImportFromText(text, "fuzz");
      break;
    }
    case 3: Populate<ThemeData>(text); break;
    case 4: Populate<AvatarData>(text); break;
    case 5: Populate<DailyInitData>(text); break;
    case 6: Populate<OnlineRewardData>(text); break;
    case 7: Populate<GiftPackData>(text); break;
    case 8: {
      auto prefs = engine::Prefs::InMemory();
      // Stored before the room is constructed from these preferences, so the constructor can find
      // it.
      prefs->SetString(HomeItemData::HomeItemDataKey, text);
      HomeItemData room(*prefs);
      room.Save(room.items);
      break;
    }
    case 9: {
      std::string error;
      (void)engine::SkeletonData::Parse(text, "fuzz.skel", error);
      break;
    }
  }
  return 0;
}
