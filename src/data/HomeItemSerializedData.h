// One item placed in the home room as it is stored: where it is, how it is turned and
// sized, what it shows (a doll or a catalogue item) and its drawing layer. Written by the
// home gallery through HomeItemData::Save and read back when the room is built.
#pragma once

#include <cstdint>
#include <optional>

#include "data/DollData.h"
#include "data/ItemData.h"
#include "data/ItemType.h"
#include "framework/Vector3JsonConverter.h"

struct HomeItemSerializedData {
  engine::Vector3 position;  // world position
  /// Euler angles in degrees, each in 0..360 once saved.
  engine::Vector3 rotation;
  engine::Vector3 scale{1, 1, 1};  // local scale
  ItemType _type = ItemType::Character;
  std::optional<DollData> _dollData;  // for a placed doll
  std::optional<ItemData> _itemData;  // for a placed decoration: a copy of the catalogue record
  std::int32_t LayerIndex = 0;
};

void to_json(Kova::Json& json, const HomeItemSerializedData& item);
/// A vector text that is not three numbers fails the whole record.
void from_json(const Kova::Json& json, HomeItemSerializedData& item);
