#include "framework/GameSettings.h"

#include "platform/app/Application.h"

namespace Kova {

GameSettings::GameSettings()
    : gameName(engine::Application::ProductName()), gameVersion(engine::Application::Version()) {}

void GameSettings::OnEnable() {
  gameName = std::string(engine::Application::ProductName());
  gameVersion = std::string(engine::Application::Version());
}

void to_json(Json& json, const GameSettings& s) {
  json = Json::object();
  json["inter_ad_countdown"] = s.inter_ad_countdown;
  json["appopen_ad_countdown"] = s.appopen_ad_countdown;
  json["gameName"] = s.gameName;
  json["gameVersion"] = s.gameVersion;
  json["OnlineRewardEnable"] = s.OnlineRewardEnable;
  json["DailyRewardEnable"] = s.DailyRewardEnable;
  json["change_category_inter_ad"] = s.change_category_inter_ad;
  json["is_show_mode_first"] = s.is_show_mode_first;
  json["rating_game_required"] = s.rating_game_required;
}

void from_json(const Json& json, GameSettings& s) {
  JsonUtils::ReadField(json, "inter_ad_countdown", s.inter_ad_countdown);
  JsonUtils::ReadField(json, "appopen_ad_countdown", s.appopen_ad_countdown);
  JsonUtils::ReadField(json, "gameName", s.gameName);
  JsonUtils::ReadField(json, "gameVersion", s.gameVersion);
  JsonUtils::ReadField(json, "OnlineRewardEnable", s.OnlineRewardEnable);
  JsonUtils::ReadField(json, "DailyRewardEnable", s.DailyRewardEnable);
  JsonUtils::ReadField(json, "change_category_inter_ad", s.change_category_inter_ad);
  JsonUtils::ReadField(json, "is_show_mode_first", s.is_show_mode_first);
  JsonUtils::ReadField(json, "rating_game_required", s.rating_game_required);
}

}  // namespace Kova
