/*
 * Keeps the settings record and its JSON form in step through one table of member pointers.
 * Writing, reading and look-up by name all walk that table, so a new field needs a row there to be
 * stored or found. Reading changes only the fields whose values pass, and the app's name and
 * version are taken from the application.
 */
#include "framework/GameSettings.h"

#include <array>
#include <type_traits>

#include "framework/JsonFields.h"
#include "platform/app/Application.h"

namespace Kova {

GameSettings::GameSettings()
    : gameName(engine::Application::ProductName()), gameVersion(engine::Application::Version()) {}

// Overwrites whatever from_json stored in these two fields with the running application's values.
void GameSettings::OnEnable() {
  gameName = std::string(engine::Application::ProductName());
  gameVersion = std::string(engine::Application::Version());
}

namespace {

// Row order is the key order of the written JSON. The last number is the field's minimum; rows
// without one accept the whole range of their type. The array size must equal the number of rows,
// since a larger size would add rows with an empty name and a null member pointer.
const std::array<GameSettingsField, 9> kFields{{
    {"inter_ad_countdown", "Int32", &GameSettings::inter_ad_countdown, 0},
    {"appopen_ad_countdown", "Int32", &GameSettings::appopen_ad_countdown, 0},
    {"gameName", "String", &GameSettings::gameName},
    {"gameVersion", "String", &GameSettings::gameVersion},
    {"OnlineRewardEnable", "Boolean", &GameSettings::OnlineRewardEnable},
    {"DailyRewardEnable", "Boolean", &GameSettings::DailyRewardEnable},
    {"change_category_inter_ad", "Boolean", &GameSettings::change_category_inter_ad},
    {"is_show_mode_first", "Boolean", &GameSettings::is_show_mode_first},
    {"rating_game_required", "Int32", &GameSettings::rating_game_required, 1},
}};

}  // namespace

std::span<const GameSettingsField> GameSettings::Fields() { return kFields; }

// The pointer refers into the static table, so callers must not free it.
const GameSettingsField* GameSettings::FindField(std::string_view name) {
  for (const auto& field : kFields)
    if (field.name == name) return &field;
  return nullptr;
}

void to_json(Json& json, const GameSettings& settings) {
  json = Json::object();
  for (const auto& field : kFields) {
    std::visit([&](auto member) { json[std::string(field.name)] = settings.*member; }, field.member);
  }
}

// Leniently, as every stored record: a field whose value is of the wrong kind or outside its
// meaning keeps its value, with a warning naming it; the other fields are read.
void from_json(const Json& json, GameSettings& settings) {
  JsonUtils::RequireObject(json, "GameSettings");
  JsonReadContext& context = JsonReadContext::Current();
  for (const auto& field : kFields) {
    auto found = json.find(field.name);
    // A null keeps the current value here, unlike ReadFields, which resets the field to its
    // default.
    if (found == json.end() || found->is_null()) continue;
    JsonReadContext::Step step(context, "." + std::string(field.name));
    std::visit(
        [&](auto member) {
          // Reads into a copy because a number can be read correctly and still be refused: -5 for
          // inter_ad_countdown fits Int32 but is below 0, so a warning is logged and the setting
          // stays 30.
          auto value = settings.*member;
          JsonMisfit why = context.Read(*found, value);
          if constexpr (std::is_same_v<decltype(value), std::int32_t>) {
            if (!why && !field.Accepts(value)) why = "below " + std::to_string(field.minimum);
          }
          if (why) {
            context.WarnDefaulted(*why, "keeping its value");
          } else {
            settings.*member = std::move(value);
          }
        },
        field.member);
  }
}

}  // namespace Kova
