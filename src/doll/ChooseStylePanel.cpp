/*
 * Each category change empties the grid and fills it again for the current screen, with items at
 * home and dresses elsewhere. Buttons come from a template, get their shared state in Make and
 * their data in SetData, during which a worn dress reports itself back through UpdateSelectedItem.
 */
#include "doll/ChooseStylePanel.h"

#include "doll/LockRule.h"
#include "framework/NotificationCenter.h"
#include "platform/core/SceneObject.h"

void ChooseStylePanel::OnEnable() {
  Kova::Utilities::NotificationCenter::DefaultCenter()->AddObserver(this, GameState::OnCategoryChangeEvent);
}

void ChooseStylePanel::OnCategoryChange(const Kova::Utilities::Notification&) {
  if (!_gameState || !userSaveData || !viewContent) return;
  for (engine::SceneObject* child : viewContent->Children()) engine::Destroy(child);
  // Cleared before the refill, so that the new worn button does not cause a repaint of one that
  // has just been destroyed.
  selectedItem = nullptr;
  if (_gameState->screen == GameScreen::Home) FillHome();
  else FillDress();
}

BtnStyleItem* ChooseStylePanel::Make(const Template& make) {
  if (!make) return nullptr;
  BtnStyleItem* button = make(viewContent.get());
  if (!button) return nullptr;
  // Set here because SetData returns early without the save data and looks at the screen to decide
  // on the star.
  button->_gameState = _gameState;
  button->_userSaveData = userSaveData;
  return button;
}

void ChooseStylePanel::FillHome() {
  const ItemCategoryData* category = _gameState->currentItemCategory;
  // The saved dolls have their own gallery on the home screen.
  if (!category || !itemDb || category->type == ItemType::Character) return;
  for (const ItemDataRef& item : itemDb->ItemsOfType(category->type)) {
    if (lock_rule::IsHidden(*userSaveData, *item)) continue;
    BtnStyleItem* button = Make(btnStyleTemplate);
    if (!button) continue;
    button->sceneObject().SetName("BtnItem" + item->code);
    button->SetData(item, HomeItemController);
  }
}

void ChooseStylePanel::FillDress() {
  const DressCategoryData* category = _gameState->currentDressCategory;
  if (!category || !dressDb) return;
  const Template& make = category->type == DressItemType::Body ? btnBodyTemplate : btnStyleTemplate;
  const Theme* theme = _gameState->screen == GameScreen::Show ? SelectedTheme() : nullptr;
  for (const DressDataRef& dress : dressDb->ItemsOfType(category->type)) {
    // Checked before Make, so no button is built that SetData would destroy at once.
    if (lock_rule::IsHidden(*userSaveData, *dress)) continue;
    BtnStyleItem* button = Make(make);
    if (!button) continue;
    button->sceneObject().SetName("BtnItem" + dress->code);
    button->SetData(dress, this);
    // Each recommended dress moves to the very front, so they end up in reverse order among
    // themselves: A, B, C with A and C recommended becomes C, A, B.
    if (theme && button->CheckScoreItemByTheme(*dress, theme)) button->sceneObject().SetAsFirstSibling();
  }
}

void ChooseStylePanel::UpdateSelectedItem(BtnStyleItem* item) {
  BtnStyleItem* current = selectedItem.get();
  // Stored before the repaint, so selectedItem already names the new button when the old one
  // updates. The test against item keeps a button from repainting itself in a loop.
  selectedItem = item;
  if (current && current != item) current->UpdateBg();
}
