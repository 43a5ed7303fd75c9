// Name conversions of the catalogue enumerations.
#include "data/DollPose.h"
#include "data/DressItemType.h"
#include "data/ItemType.h"
#include "framework/EnumNames.h"

std::string_view DressItemTypeName(DressItemType type) { return Kova::EnumName(kDressItemTypeNames, type); }
// Searches the same table DressItemTypeName reads, so both directions share one spelling of a
// value; the optional lets a caller handle a name that gives no value.
std::optional<DressItemType> DressItemTypeFromName(std::string_view name) {
  return Kova::EnumFromName<DressItemType>(kDressItemTypeNames, name);
}
// The JSON holds the name, not the number, so renumbering the enumerators keeps written files
// meaningful, while renaming a table entry does not.
void to_json(Kova::Json& json, DressItemType type) { json = DressItemTypeName(type); }
void from_json(const Kova::Json& json, DressItemType& type) {
  Kova::EnumFromJson(kDressItemTypeNames, json, type, "DressItemType");
}

std::string_view ItemTypeName(ItemType type) { return Kova::EnumName(kItemTypeNames, type); }
std::optional<ItemType> ItemTypeFromName(std::string_view name) {
  return Kova::EnumFromName<ItemType>(kItemTypeNames, name);
}
void to_json(Kova::Json& json, ItemType type) { json = ItemTypeName(type); }
// Reads through the table that to_json writes from, so a written name can be read back.
void from_json(const Kova::Json& json, ItemType& type) { Kova::EnumFromJson(kItemTypeNames, json, type, "ItemType"); }

std::string_view DollPoseName(DollPose pose) { return Kova::EnumName(kDollPoseNames, pose); }
std::optional<DollPose> DollPoseFromName(std::string_view name) {
  return Kova::EnumFromName<DollPose>(kDollPoseNames, name);
}
void to_json(Kova::Json& json, DollPose pose) { json = DollPoseName(pose); }
void from_json(const Kova::Json& json, DollPose& pose) { Kova::EnumFromJson(kDollPoseNames, json, pose, "DollPose"); }
