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

void GameState::ChangeCategory(const ItemCategoryData* categoryData) { Select(categoryData, nullptr); }

void GameState::ChangeCategory(const DressCategoryData* categoryData) { Select(nullptr, categoryData); }

void GameState::Select(const ItemCategoryData* item, const DressCategoryData* dress) {
  // A category of the other kind (a reward unlocked after the player changed screen) leaves
  // the screen's field empty; the change is announced all the same.
  if (screen == GameScreen::Home)
    currentItemCategory = item;
  else
    currentDressCategory = dress;
  Post(OnCategoryChangeEvent);
}
