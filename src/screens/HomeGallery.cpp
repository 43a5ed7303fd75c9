/*
 * Switches between the dolls' row and the decorations grid, once on enabling and again on each
 * category change.
 */
#include "screens/HomeGallery.h"

#include "framework/NotificationCenter.h"
#include "platform/core/SceneObject.h"

void HomeGallery::OnEnable() {
  Kova::Utilities::NotificationCenter::DefaultCenter()->AddObserver(this, GameState::OnCategoryChangeEvent);
  ShowOpenTab();
}

void HomeGallery::OnCategoryChange(const Kova::Utilities::Notification&) { ShowOpenTab(); }

// No game state or no category counts as the dolls tab, so one of the two views is chosen even
// before a tab is opened.
bool HomeGallery::DollsOpen() const {
  const ItemCategoryData* category = gameState ? gameState->currentItemCategory : nullptr;
  return !category || category->type == ItemType::Character;
}

void HomeGallery::ShowOpenTab() {
  bool dolls = DollsOpen();
  if (engine::SceneObject* list = dollList.get()) list->SetActive(dolls);
  if (engine::SceneObject* grid = decorations.get()) grid->SetActive(!dolls);
  if (engine::ScrollRect* scroll = decorationsScroll.get(); scroll && !dolls) scroll->SetVerticalNormalizedPosition(1);
}
