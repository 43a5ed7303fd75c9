// The gift packs that open at heart thresholds (asset "GiftPackData", referenced by the
// gift screen). Read-only content.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/LoadedDataAsset.h"
#include "framework/AssetReference.h"

struct PackGift {
  std::string packId;
  /// Lower end of the pack's heart range, where its progress bar starts.
  std::int32_t heart = 0;
  /// The pack's heart threshold.
  std::int32_t heartColect = 0;
  Kova::AssetReference packImg;
  Kova::AssetReference packPng;
  std::vector<std::string> codeItem;  // dress codes
};

class GiftPackData : public LoadedDataAsset<GiftPackData> {
 public:
  static constexpr std::string_view kAssetName = "GiftPackData";

  std::vector<PackGift> packGifts;

  /// The first pack with that id, or null.
  const PackGift* GetPackGiftById(std::string_view packId) const;
};

void to_json(Kova::Json& json, const PackGift& pack);
void from_json(const Kova::Json& json, PackGift& pack);
void to_json(Kova::Json& json, const GiftPackData& data);
void from_json(const Kova::Json& json, GiftPackData& data);
