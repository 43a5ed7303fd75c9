/*
 * Keeps a long skirt from showing together with a T-shirt, jacket or short skirt. PutOn moves the
 * opposing garments into `aside` and TakeOff brings them back once nothing on the removed
 * garment's side is worn. ShownOutfit applies the same rule to a copy, leaving the doll itself
 * alone. Slots outside the rule get empty spans, so they change without affecting others.
 */
#include "data/GarmentLayers.h"

#include <algorithm>
#include <array>

namespace garment_layers {

namespace {

using T = DressItemType;
constexpr std::array<T, 3> kUnderLongSkirt = {T::TShirt, T::Jacket, T::ShortSkirt};
constexpr std::array<T, 1> kLongSkirt = {T::LongSkirt};

// `type` must be a real slot, since Slot gives null outside the enumeration.
bool Worn(const DollData& doll, T type) { return !doll.Slot(type)->code.empty(); }

// The garments that show together with `type` (itself included): its own side of the rule.
std::span<const T> SideOf(T type) {
  if (type == T::LongSkirt) return kLongSkirt;
  if (std::find(kUnderLongSkirt.begin(), kUnderLongSkirt.end(), type) != kUnderLongSkirt.end()) return kUnderLongSkirt;
  return {};
}

// Brings slot `type` back from `aside` when `aside` kept something and the doll wears nothing there.
void BringBack(DollData& aside, DollData& doll, T type, std::vector<T>& changed) {
  DollItemData& kept = *aside.Slot(type);
  DollItemData& worn = *doll.Slot(type);
  // A garment already worn wins, and the kept one then stays in `aside`.
  if (kept.code.empty() || !worn.code.empty()) return;
  worn = kept;
  kept.Clear();
  changed.push_back(type);
}

}  // namespace

std::span<const DressItemType> ExcludedBy(DressItemType type) {
  if (type == T::LongSkirt) return kUnderLongSkirt;
  if (!SideOf(type).empty()) return kLongSkirt;
  return {};
}

bool Excludes(DressItemType a, DressItemType b) {
  std::span<const T> hidden = ExcludedBy(a);
  return std::find(hidden.begin(), hidden.end(), b) != hidden.end();
}

bool ExcludesWorn(const DollData& doll, DressItemType type) {
  std::span<const T> hidden = ExcludedBy(type);
  return std::any_of(hidden.begin(), hidden.end(), [&](T other) { return Worn(doll, other); });
}

DollData ShownOutfit(const DollData& doll, DollData* hidden) {
  DollData shown = doll;
  if (hidden) *hidden = DollData{};
  // When both sides are worn, the long skirt is the one shown.
  if (!Worn(shown, T::LongSkirt)) return shown;
  for (T type : kUnderLongSkirt) {
    if (hidden) *hidden->Slot(type) = *shown.Slot(type);
    shown.Slot(type)->Clear();
  }
  return shown;
}

std::vector<DressItemType> PutOn(DollData& doll, DollData& aside, DressItemType type, const DollItemData& part) {
  std::vector<T> changed = {type};
  *doll.Slot(type) = part;
  // Forgets the older garment kept for this slot, which a later BringBack could otherwise restore.
  aside.Slot(type)->Clear();
  // Must be read before the loop below, which empties the slots it looks at.
  const bool switchesSide = ExcludesWorn(doll, type);
  for (T other : ExcludedBy(type)) {
    DollItemData& worn = *doll.Slot(other);
    if (worn.code.empty()) continue;
    *aside.Slot(other) = worn;
    worn.Clear();
    changed.push_back(other);
  }
  // Her own side comes back as it was when the other side took it off.
  if (switchesSide)
    for (T partner : SideOf(type)) BringBack(aside, doll, partner, changed);
  return changed;
}

std::vector<DressItemType> TakeOff(DollData& doll, DollData& aside, DressItemType type) {
  std::vector<T> changed = {type};
  doll.Slot(type)->Clear();
  std::span<const T> side = SideOf(type);
  // With a long skirt aside and a T-shirt and jacket worn, removing the T-shirt restores nothing;
  // removing the jacket next brings the skirt back.
  const bool sideLeft = std::any_of(side.begin(), side.end(), [&](T partner) { return Worn(doll, partner); });
  if (!sideLeft)
    for (T other : ExcludedBy(type)) BringBack(aside, doll, other, changed);
  return changed;
}

}  // namespace garment_layers
