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

  bool isReady = false;
  CategoryDb* categoryDb = &CategoryDb::Asset();
  ItemDb* itemDb = &ItemDb::Asset();
  DressDb* dressDb = &DressDb::Asset();
  /// The colour panel's palette; empty (logged) when its asset is missing or unreadable.
  ListColor colorDb;
  GameState gameState;

  /// What stopped the loader (the catalogue that could not be read), empty when none did.
  /// The loading screen shows it instead of waiting forever.
  const std::string& LoadError() const { return loadError_; }

 protected:
  engine::Routine Loader() override;

 private:
  std::string loadError_;
};
