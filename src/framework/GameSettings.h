// The game's tunable settings record: ad countdowns, which reward buttons show, mode order,
// when the rating prompt appears. Loaded from the text asset "GameSettings"; remote
// configuration overwrites fields by name and writes the record to "GameSettings.json".
// Each field's name is its JSON key and its remote-configuration key; keep them in step.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "framework/SingletonSettingsAsset.h"

namespace Kova {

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

 protected:
  void OnEnable() override;
};

void to_json(Json& json, const GameSettings& settings);
void from_json(const Json& json, GameSettings& settings);

}  // namespace Kova
