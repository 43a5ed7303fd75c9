// The kinds of scene items (backgrounds, emoticons, chat frames, letters, pets; Character
// is a placed doll), written in JSON by name. Used by the item catalogue, the categories
// and the home room.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "framework/JsonSafety.h"

enum class ItemType { Character = 0, Background = 1, Emoticon = 2, ChatFrame = 3, Alphabet = 4, Pet = 5 };

inline constexpr std::array<std::string_view, 6> kItemTypeNames = {"Character", "Background", "Emoticon",
                                                                    "ChatFrame", "Alphabet",   "Pet"};

std::string_view ItemTypeName(ItemType type);
std::optional<ItemType> ItemTypeFromName(std::string_view name);

void to_json(Kova::Json& json, ItemType type);
void from_json(const Kova::Json& json, ItemType& type);
