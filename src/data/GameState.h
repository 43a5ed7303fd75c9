// Where the player is: the screen showing and the category selected on it. One shared
// asset (held by the catalogue loader) read by reference by every screen, panel and the
// saved data. Rule: change it only through ChangeScreen / ChangeCategory, which announce the
// change on the default notification center (delivered at the next drain, so a handler
// always reads the final value). Main thread only; nothing here is saved.
#pragma once

#include <string_view>

#include "data/CategoryItemData.h"
#include "data/GameScreen.h"

class GameState {
 public:
  static constexpr std::string_view OnScreenChangeEvent = "OnScreenChange";
  static constexpr std::string_view OnCategoryChangeEvent = "OnCategoryChange";
  /// Written once, the first time the main screen starts (then `home_ui` is reported).
  static constexpr std::string_view FirstGameSessionKey = "FirstGameSession";
  /// Declared for the dress-up mode; nothing writes it.
  static constexpr std::string_view FirstPlayDressModeSessionKey = "FirstPlayDressModeSession";
  /// Written once, the first time a show theme is drawn.
  static constexpr std::string_view FirstPlayIdolModeSessionKey = "FirstPlayIdolModeSession";

  GameScreen screen = GameScreen::Home;
  /// The item category chosen on the home screen; points into CategoryDb, may be null.
  const ItemCategoryData* currentItemCategory = nullptr;
  /// The dress category chosen in dress-up and show; points into CategoryDb, may be null.
  const DressCategoryData* currentDressCategory = nullptr;

  /// Sets the screen (also to the same value) and posts "OnScreenChange"; going Home also
  /// posts "OnBackgroundDataChanged" so the background views show the saved background.
  void ChangeScreen(GameScreen gameScreen);

  /// Stores the category in the field of the current screen (the item category on Home,
  /// the dress category elsewhere) and posts "OnCategoryChange". A category of the other
  /// kind empties that field.
  void ChangeCategory(const ItemCategoryData* categoryData);
  void ChangeCategory(const DressCategoryData* categoryData);

 private:
  void Select(const ItemCategoryData* item, const DressCategoryData* dress);
};
