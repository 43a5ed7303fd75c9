// One show result: the doll as shown, the theme it was shown for and the hearts it won.
// Kept in order of play in UserSaveData::dollShowItemData; read by the photo feed.
#pragma once

#include <cstdint>
#include <string>

#include "data/DollData.h"

struct DollShowItemData {
  /// The stored name of the show's picture ("/Screenshot-….png"); empty when the photograph
  /// failed. The feed pairs a result with its picture by this name only.
  std::string id;
  std::int32_t heart = 0;
  /// The theme's name id ("School").
  std::string theme;
  DollData dollDataShow;

  friend bool operator==(const DollShowItemData&, const DollShowItemData&) = default;
};

void to_json(Kova::Json& json, const DollShowItemData& show);
void from_json(const Kova::Json& json, DollShowItemData& show);
