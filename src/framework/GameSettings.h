// The game's tunable settings record: ad countdowns, which reward buttons show, mode order,
// when the rating prompt appears. Loaded from the text asset "GameSettings"; remote
// configuration overwrites fields by name and writes the record to "GameSettings.json".
// Rule: Fields() is the one list of the record's fields: its JSON keys (both directions),
// its remote-configuration keys, and the values each field accepts.
#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "framework/SingletonSettingsAsset.h"

namespace Kova {

class GameSettings;

struct GameSettingsField {
  std::string_view name;
  std::string_view typeName;  // "Int32", "Boolean", "String": as the update log shows it
  std::variant<std::int32_t GameSettings::*, bool GameSettings::*, std::string GameSettings::*> member;
  /// The smallest value a whole-number field means something with (a countdown is never
  /// negative); a smaller one is refused like a value of the wrong type.
  std::int32_t minimum = std::numeric_limits<std::int32_t>::min();

  /// Whether `value` is one this field accepts.
  bool Accepts(std::int32_t value) const { return value >= minimum; }
};

class GameSettings : public Utilities::SingletonSettingsAsset<GameSettings> {
 public:
  // Ads Manager Settings
  std::int32_t inter_ad_countdown = 30;
  std::int32_t appopen_ad_countdown = 20;
  /// Set from the app each time the asset is loaded; a stored value never wins.
  std::string gameName;
  std::string gameVersion;
  // Game
  bool OnlineRewardEnable = false;
  bool DailyRewardEnable = false;
  bool change_category_inter_ad = true;
  bool is_show_mode_first = false;
  // Game Rating
  std::int32_t rating_game_required = 5;

  GameSettings();
  std::optional<std::string> FileName() const override { return "GameSettings.json"; }

  /// Every public field in declaration order.
  static std::span<const GameSettingsField> Fields();
  /// The field called `name`, or null.
  static const GameSettingsField* FindField(std::string_view name);

 protected:
  void OnEnable() override;
};

void to_json(Json& json, const GameSettings& settings);
void from_json(const Json& json, GameSettings& settings);

}  // namespace Kova
