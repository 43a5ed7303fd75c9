/*
 * Reaches a doll's slots through two tables of member pointers, one in stored key order with the
 * JSON names and one indexed by the numeric value of DressItemType.
 */
#include "data/DollData.h"

namespace {

// Indexed by DressItemType value.
constexpr std::array<DollData::SlotMember, 21> kSlotOfType = {
    &DollData::wings,      &DollData::hairBeside, &DollData::body,      &DollData::eyebrow,  &DollData::eyes,
    &DollData::nose,       &DollData::mouth,      &DollData::earring,   &DollData::stickers, &DollData::glasses,
    &DollData::hairFront,  &DollData::hat,        &DollData::tShirt,    &DollData::pants,    &DollData::shortSkirt,
    &DollData::socks,      &DollData::shoes,      &DollData::longSkirt, &DollData::necklace, &DollData::jacket,
    &DollData::bag};

}  // namespace

const std::array<DollData::SlotField, 21>& DollData::Slots() {
  // Positions here are not DressItemType values: hat is at index 1 but Hat is 11. A new slot needs
  // an entry in both tables and a larger size in each.
  static const std::array<SlotField, 21> slots = {{
      {"wings", &DollData::wings},         {"hat", &DollData::hat},
      {"hairBeside", &DollData::hairBeside}, {"hairFront", &DollData::hairFront},
      {"eyebrow", &DollData::eyebrow},     {"eyes", &DollData::eyes},
      {"nose", &DollData::nose},           {"mouth", &DollData::mouth},
      {"earring", &DollData::earring},     {"stickers", &DollData::stickers},
      {"glasses", &DollData::glasses},     {"body", &DollData::body},
      {"tShirt", &DollData::tShirt},       {"necklace", &DollData::necklace},
      {"jacket", &DollData::jacket},       {"pants", &DollData::pants},
      {"shortSkirt", &DollData::shortSkirt}, {"longSkirt", &DollData::longSkirt},
      {"socks", &DollData::socks},         {"shoes", &DollData::shoes},
      {"bag", &DollData::bag},
  }};
  return slots;
}

DollItemData* DollData::Slot(DressItemType type) {
  // A negative value turns into a huge unsigned index, so the single upper bound check rejects it
  // as well.
  auto index = static_cast<size_t>(type);
  return index < kSlotOfType.size() ? &(this->*kSlotOfType[index]) : nullptr;
}

// Dropping const is sound because the other overload only forms an address, and the result is
// const again on return.
const DollItemData* DollData::Slot(DressItemType type) const { return const_cast<DollData*>(this)->Slot(type); }
