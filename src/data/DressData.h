// A piece of clothing or a body part of the dress catalogue, with the pose it needs and its
// theme scores. Held by DressDb and shared read-only (DressDataRef) by panels, dolls, rewards.
#pragma once

#include <memory>

#include "data/DollPose.h"
#include "data/DressItemType.h"
#include "data/GameItemData.h"
#include "data/ScoreTheme.h"
#include "platform/core/Color.h"

struct DressData : GameItemData<DressItemType> {
  DollPose pose = DollPose::pose0;
  ScoreTheme scoreTheme;
  /// The colour a garment drawn in tones of white shows while its part wears no colour of
  /// the player's (white): the colour it was designed in. White: shown as drawn.
  engine::Color color = engine::Color::White();
};

using DressDataRef = std::shared_ptr<const DressData>;

void to_json(Kova::Json& json, const DressData& record);
void from_json(const Kova::Json& json, DressData& record);
