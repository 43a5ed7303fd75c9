// The public fields of GameSettings by name, in declaration order, with their types: what
// remote configuration walks to write remote values into the record. Used by
// RemoteConfigManager. Rule: keep in step with GameSettings (a test compares this table
// with the record's JSON form); a field of a new type needs a new member kind here.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "framework/GameSettings.h"

namespace Kova::Firebase::RemoteConfig {

struct GameSettingsField {
  std::string_view name;
  std::string_view typeName;  // "Int32", "Boolean", "String": as the update log shows it
  std::variant<std::int32_t GameSettings::*, bool GameSettings::*, std::string GameSettings::*> member;
};

std::span<const GameSettingsField> GameSettingsFields();
/// The field called `name`, or nullptr.
const GameSettingsField* FindGameSettingsField(std::string_view name);

}  // namespace Kova::Firebase::RemoteConfig
