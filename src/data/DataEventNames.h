// The names of the events the saved data posts per dress slot (and for the background):
// "On" + the enumeration value's name + "DataChanged" or "ColorDataChanged"
// ("OnPantsDataChanged", "OnHairFrontColorDataChanged", "OnBackgroundDataChanged").
// Used by UserSaveData and GameState to post them and by the doll views to observe them.
#pragma once

#include <string>
#include <string_view>

#include "data/DressItemType.h"
#include "data/ItemType.h"

namespace data_events {

inline constexpr std::string_view DataEventNameSuffix = "DataChanged";
inline constexpr std::string_view ColorEventNameSuffix = "ColorDataChanged";

inline std::string SlotEventName(std::string_view valueName, std::string_view suffix) {
  std::string name = "On";
  name.append(valueName).append(suffix);
  return name;
}

inline std::string ItemEvent(DressItemType type) { return SlotEventName(DressItemTypeName(type), DataEventNameSuffix); }
inline std::string ItemEvent(ItemType type) { return SlotEventName(ItemTypeName(type), DataEventNameSuffix); }
inline std::string ColorEvent(DressItemType type) { return SlotEventName(DressItemTypeName(type), ColorEventNameSuffix); }
inline std::string ColorEvent(ItemType type) { return SlotEventName(ItemTypeName(type), ColorEventNameSuffix); }

}  // namespace data_events
