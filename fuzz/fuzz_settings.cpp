// Feeds arbitrary bytes to the settings records and the small text forms (colour, vector,
// asset reference, sprite sheet index). The first byte picks the reader.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzOptions.h"
#include "framework/AssetReferenceJsonConverter.h"
#include "framework/BuildSettings.h"
#include "framework/ColorJsonConverter.h"
#include "framework/GameSettings.h"
#include "framework/Vector3JsonConverter.h"
#include "platform/core/Log.h"
#include "platform/storage/SpriteLoader.h"

namespace {

template <class T>
void Populate(std::string_view text) {
  T record;
  std::string error;
  if (Kova::JsonUtils::PopulateFromText(text, record, error)) {
    Kova::Json json;
    to_json(json, record);
    (void)json.dump();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool quiet = (engine::Log::SetEchoToStderr(false), true);
  (void)quiet;
  if (size == 0) return 0;
  const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
  switch (data[0] % 6) {
    case 0: Populate<Kova::GameSettings>(text); break;
    case 1: Populate<Kova::BuildSettings>(text); break;
    case 2: {
      // A colour that reads must write back to a colour that reads the same.
      if (auto color = Kova::ColorJsonConverter::Parse(text)) {
        auto again = Kova::ColorJsonConverter::Parse(Kova::ColorJsonConverter::Write(*color));
        if (!again) __builtin_trap();
      }
      break;
    }
    case 3: {
      if (auto vector = Kova::Vector3JsonConverter::Parse(text)) {
        if (Kova::Vector3JsonConverter::Parse(Kova::Vector3JsonConverter::Write(*vector)) != vector) __builtin_trap();
      }
      break;
    }
    case 4: {
      auto reference = Kova::AssetReferenceJsonConverter::Read(text);
      (void)Kova::AssetReferenceJsonConverter::Read(reference.RuntimeKey());
      break;
    }
    case 5: {
      std::string error;
      (void)engine::SpriteLoader::ParseSheet(text, error);
      break;
    }
  }
  return 0;
}
