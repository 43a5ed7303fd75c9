/*
 * Keeps one constant table that ties each setting's name to a type label and a pointer to its
 * member, given out whole as a span or searched by exact name.
 */
#include "services/remoteconfig/GameSettingsFields.h"

#include <array>

namespace Kova::Firebase::RemoteConfig {
namespace {

// The member pointer selects the variant's alternative, while the label is plain text that must be
// matched by hand: "Int32" goes with a std::int32_t member. Adding a row means raising the array
// size from 9.
const std::array<GameSettingsField, 9> kFields{{
    {"inter_ad_countdown", "Int32", &GameSettings::inter_ad_countdown},
    {"appopen_ad_countdown", "Int32", &GameSettings::appopen_ad_countdown},
    {"gameName", "String", &GameSettings::gameName},
    {"gameVersion", "String", &GameSettings::gameVersion},
    {"OnlineRewardEnable", "Boolean", &GameSettings::OnlineRewardEnable},
    {"DailyRewardEnable", "Boolean", &GameSettings::DailyRewardEnable},
    {"change_category_inter_ad", "Boolean", &GameSettings::change_category_inter_ad},
    {"is_show_mode_first", "Boolean", &GameSettings::is_show_mode_first},
    {"rating_game_required", "Int32", &GameSettings::rating_game_required},
}};

}  // namespace

std::span<const GameSettingsField> GameSettingsFields() { return kFields; }

const GameSettingsField* FindGameSettingsField(std::string_view name) {
  for (const auto& field : kFields)
    if (field.name == name) return &field;
  return nullptr;
}

}  // namespace Kova::Firebase::RemoteConfig
