#include "doll/ChooseCategoryPanel.h"

#include "doll/LockRule.h"
#include "doll/RightLayout.h"
#include "framework/NotificationCenter.h"
#include "platform/core/SceneObject.h"
#include "startup/TouchManager.h"

void ChooseCategoryPanel::OnEnable() {
  Kova::Utilities::NotificationCenter::DefaultCenter()->AddObserver(this, GameState::OnScreenChangeEvent);
}

void ChooseCategoryPanel::OnScreenChange(const Kova::Utilities::Notification&) {
  if (!_gameState || !_userSaveData || !categoryDb || !viewContent || !btnCategoryTemplate) return;
  for (engine::SceneObject* child : viewContent->Children()) engine::Destroy(child);
  // The automatic opening below counts one choice again, so re-entering leaves the count as
  // it was, and the automatic opening never reports the first-choice checkpoint.
  UserLog& log = _userSaveData->userInfo.log;
  if (_gameState->screen == GameScreen::DollBuild) log.count_choose_category_dress -= 1;
  if (_gameState->screen == GameScreen::Show) log.count_choose_category_idol -= 1;
  if (_gameState->screen == GameScreen::Home) FillHome();
  else FillDress();
}

BtnCategoryItem* ChooseCategoryPanel::MakeTab() {
  BtnCategoryItem* tab = btnCategoryTemplate(viewContent.get());
  if (!tab) return nullptr;
  tab->_gameState = _gameState;
  tab->_userSaveData = _userSaveData;
  return tab;
}

void ChooseCategoryPanel::FillHome() {
  for (const ItemCategoryData& category : categoryDb->data.itemCategories) {
    if (lock_rule::IsHidden(*_userSaveData, category)) continue;
    BtnCategoryItem* tab = MakeTab();
    if (!tab) continue;
    tab->SetData(category);
    tab->sceneObject().SetName("BtnCategory" + std::string(ItemTypeName(category.type)));
    if (category.type == ItemType::Character) tab->Open();
  }
}

// A new player's first doll (and first show) opens on the long skirts, the column scrolled
// to show them; afterwards the editor opens on the body with the column at its top. The
// column is scrolled once every tab is in it: a list shorter than its view does not scroll.
void ChooseCategoryPanel::FillDress() {
  const bool tutorial = _gameState->screen == GameScreen::Show ? !TouchManager::IsDone(13) : !TouchManager::IsDone(2);
  bool bodyOpened = false;
  for (const DressCategoryData& category : categoryDb->data.dressCategories) {
    if (lock_rule::IsHidden(*_userSaveData, category)) continue;
    BtnCategoryItem* tab = MakeTab();
    if (!tab) continue;
    tab->SetData(category);
    tab->sceneObject().SetName("BtnCategory" + std::string(DressItemTypeName(category.type)));
    const DressItemType opens = tutorial ? DressItemType::LongSkirt : DressItemType::Body;
    if (category.type != opens) continue;
    tab->Open();
    bodyOpened = !tutorial;
  }
  SwipeControl* swipe = RightLayout::instance ? RightLayout::instance->CategorySwipe() : nullptr;
  if (!swipe) return;
  if (tutorial) swipe->SwipeMid();
  else if (bodyOpened) swipe->SwipeUpper();
}
