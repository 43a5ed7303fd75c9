// The twenty-one dress slots of a doll, written in JSON by name ("Body"). Used by the dress
// catalogue, the categories, the save data and the doll. Values are fixed: saved data and
// content refer to them by name, the code keeps their numbers.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "framework/JsonSafety.h"

enum class DressItemType {
  Wings = 0, HairBeside = 1, Body = 2, Eyebrow = 3, Eyes = 4, Nose = 5, Mouth = 6, Earring = 7,
  Stickers = 8, Glasses = 9, HairFront = 10, Hat = 11, TShirt = 12, Pants = 13, ShortSkirt = 14,
  Socks = 15, Shoes = 16, LongSkirt = 17, Necklace = 18, Jacket = 19, Bag = 20,
};

inline constexpr std::array<std::string_view, 21> kDressItemTypeNames = {
    "Wings", "HairBeside", "Body",  "Eyebrow",    "Eyes",  "Nose",  "Mouth",     "Earring",  "Stickers", "Glasses", "HairFront",
    "Hat",   "TShirt",     "Pants", "ShortSkirt", "Socks", "Shoes", "LongSkirt", "Necklace", "Jacket",   "Bag"};

std::string_view DressItemTypeName(DressItemType type);
std::optional<DressItemType> DressItemTypeFromName(std::string_view name);

void to_json(Kova::Json& json, DressItemType type);
/// An unknown name fails the record that holds it.
void from_json(const Kova::Json& json, DressItemType& type);
