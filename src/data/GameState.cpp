#include "data/GameState.h"

#include <string>

#include "data/DataEventNames.h"
#include "framework/NotificationCenter.h"
#include "platform/core/Log.h"

namespace {

void Post(std::string_view name) {
  Kova::Utilities::NotificationCenter::DefaultCenter()->PostNotification(nullptr, name);
}

}  // namespace

void GameState::ChangeScreen(GameScreen gameScreen) {
  screen = gameScreen;
  Post(OnScreenChangeEvent);
  if (screen == GameScreen::Home) Post(data_events::ItemEvent(ItemType::Background));
}

void GameState::ChangeCategory(const ItemCategoryData* categoryData) {
  if (screen != GameScreen::Home) {
    engine::Log::Warning("GameState.ChangeCategory: an item category chosen on screen " +
                         std::string(GameScreenName(screen)) + "; ignored");
    return;
  }
  currentItemCategory = categoryData;
  Post(OnCategoryChangeEvent);
}

void GameState::ChangeCategory(const DressCategoryData* categoryData) {
  if (screen == GameScreen::Home) {
    engine::Log::Warning("GameState.ChangeCategory: a dress category chosen on the home screen; ignored");
    return;
  }
  currentDressCategory = categoryData;
  Post(OnCategoryChangeEvent);
}
