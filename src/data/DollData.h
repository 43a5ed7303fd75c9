// One doll: a DollItemData per dress slot (21, in the fixed order below, which is also the
// stored key order), its identity `uid` and whether it was never saved (`isNew`). Saved
// dolls live in UserSaveData::dolls; the doll being edited is UserSaveData::currentDoll.
// Rule: reach a slot by dress type through Slot(); a doll's uid is its identity everywhere.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "data/DollItemData.h"
#include "data/DressItemType.h"
#include "framework/JsonFields.h"

struct DollData {
  DollItemData wings, hat, hairBeside, hairFront, eyebrow, eyes, nose, mouth, earring, stickers, glasses, body,
      tShirt, necklace, jacket, pants, shortSkirt, longSkirt, socks, shoes, bag;
  /// A GUID text; empty only for the "no doll" value.
  std::string uid;
  /// Never saved: SaveCurrentDoll appends it instead of replacing a saved doll.
  bool isNew = false;

  friend bool operator==(const DollData&, const DollData&) = default;

  using SlotMember = DollItemData DollData::*;
  using SlotField = Kova::JsonField<DollData, DollItemData>;
  /// Every slot with its JSON key, in declaration order.
  static const std::array<SlotField, 21>& Slots();

  /// The slot of a dress type (Wings → wings, ...); null for a value outside the enumeration.
  DollItemData* Slot(DressItemType type);
  const DollItemData* Slot(DressItemType type) const;
};

void to_json(Kova::Json& json, const DollData& doll);
void from_json(const Kova::Json& json, DollData& doll);
