// The catalogue loader: imports the categories, items and dress items once at start-up and
// holds them with the game state for the rest of the run. Every screen reaches the
// catalogues through GameDataManager::Instance(). A restarted loader that already finished
// does nothing and posts nothing.
#pragma once

#include <string>
#include <string_view>

#include "data/CategoryDb.h"
#include "data/DressDb.h"
#include "data/GameState.h"
#include "data/ItemDb.h"
#include "doll/ListColor.h"
#include "framework/ComponentSingleton.h"

class GameDataManager : public ComponentSingleton<GameDataManager> {
 public:
  static constexpr std::string_view ReadyEvent = "OnGameDataManagerReady";
  /// Posted instead of ReadyEvent when a required catalogue cannot be read; the data is its
  /// name (std::string), so the loading screen can say which.
  static constexpr std::string_view FailedEvent = "OnGameDataManagerFailed";

  bool isReady = false;
  CategoryDb* categoryDb = &CategoryDb::Asset();
  ItemDb* itemDb = &ItemDb::Asset();
  DressDb* dressDb = &DressDb::Asset();
  /// The colour panel's palette; empty (logged) when its asset is missing or unreadable.
  ListColor colorDb;
  GameState gameState;

 protected:
  engine::Routine Loader() override;
};
