// An emoji picture with its number, drawn beside the vote's comments.
#pragma once

#include <cstdint>

#include "framework/AssetReference.h"
#include "framework/JsonSafety.h"

struct Emoji {
  std::int32_t id = 0;
  Kova::AssetReference sprite;
};

void to_json(Kova::Json& json, const Emoji& emoji);
void from_json(const Kova::Json& json, Emoji& emoji);
