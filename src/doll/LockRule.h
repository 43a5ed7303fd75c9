// The lock rule of categories and items, one rule for every list that shows them: hidden
// (listed only once unlocked), ad-locked (one rewarded ad unlocks) or free. Used by the
// category and item buttons and their panels, and by saving a doll (a try-on may dress her in
// what the player does not own). Rule: only the sign of adsPrice matters.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "data/CategoryItemData.h"
#include "data/DollData.h"
#include "data/DressData.h"
#include "data/DressDb.h"
#include "data/ItemData.h"
#include "data/UserSaveData.h"

namespace lock_rule {

template <class List, class Value>
bool Contains(const List& list, const Value& value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

inline bool IsUnlocked(const UserSaveData& save, const ItemCategoryData& c) {
  return Contains(save.unlockedItemCategory, c.type);
}
inline bool IsUnlocked(const UserSaveData& save, const DressCategoryData& c) {
  return Contains(save.unlockedDressCategory, c.type);
}
inline bool IsUnlocked(const UserSaveData& save, const ItemData& item) { return Contains(save.unlockedItem, item.code); }
inline bool IsUnlocked(const UserSaveData& save, const DressData& item) {
  return Contains(save.unlockedDress, item.code);
}

template <class Entry>
bool IsHidden(const UserSaveData& save, const Entry& entry) {
  return entry.isHideByDefault && !IsUnlocked(save, entry);
}
template <class Entry>
bool IsAdLocked(const UserSaveData& save, const Entry& entry) {
  return entry.adsPrice > 0 && !IsUnlocked(save, entry);
}

/// Takes off `doll` every dress item the player does not own (hidden or ad-locked), putting
/// back the part a new doll wears in that slot, if any. Returns how many were taken off.
inline int TakeOffNotOwned(const UserSaveData& save, const DressDb& dresses, DollData& doll) {
  const DollData defaults = UserSaveData::NewDollParts();
  int takenOff = 0;
  for (const DollData::SlotField& field : DollData::Slots()) {
    DollItemData& slot = doll.*(field.member);
    if (slot.code.empty()) continue;
    auto dress = dresses.Find(slot.code);
    if (!dress || (!IsHidden(save, *dress) && !IsAdLocked(save, *dress))) continue;
    slot = defaults.*(field.member);
    ++takenOff;
  }
  return takenOff;
}

}  // namespace lock_rule
