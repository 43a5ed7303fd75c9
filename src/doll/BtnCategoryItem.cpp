/*
 * Runs one category tab, bound by SetData to either an item category or a dress category. A tap
 * (OnClick) and a scripted opening (Open) both go through Choose, which either selects the
 * category in the shared GameState or, while the tab is locked, asks for a rewarded ad that
 * unlocks and then selects it. The highlight is not set by the tap itself: OnCategoryChange
 * redraws it from GameState when the change is announced. Choose ends by counting the choice and
 * moving the tutorial on.
 */
#include "doll/BtnCategoryItem.h"

#include "startup/SoundManager.h"
#include "startup/TouchManager.h"

#include "ads/MySimpleAdController.h"
#include "data/DressItemType.h"
#include "data/ItemType.h"
#include "doll/Analytics.h"
#include "doll/LockRule.h"
#include "framework/BuildSettings.h"
#include "framework/GameSettings.h"
#include "framework/NotificationCenter.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "services/analytics/GAManager.h"

using Kova::Firebase::Analytics::GAManager;

namespace {

void ShowIcon(engine::Image* image, const BaseItemData& data) {
  if (!image) return;
  if (auto sprite = data.GetIConRef()) {
    image->sprite = engine::Sprite(*sprite);
    image->sceneObject().SetActive(true);
  }
}

}  // namespace

void BtnCategoryItem::SetData(const ItemCategoryData& data) {
  // The button keeps the address, not a copy, so the category must outlive it. The other pointer
  // is cleared so that it agrees with _type, which the later branches go by.
  itemCategory = &data;
  dressCategory = nullptr;
  _type = Kind::Item;
  if (adsImage && _userSaveData) adsImage->sceneObject().SetActive(lock_rule::IsAdLocked(*_userSaveData, data));
  ShowIcon(icon.get(), data);
  // Drawn by hand once, because the button may be bound after the current category was announced.
  OnCategoryChange({});
}

void BtnCategoryItem::SetData(const DressCategoryData& data) {
  dressCategory = &data;
  itemCategory = nullptr;
  _type = Kind::Dress;
  if (adsImage && _userSaveData) adsImage->sceneObject().SetActive(lock_rule::IsAdLocked(*_userSaveData, data));
  ShowIcon(icon.get(), data);
  OnCategoryChange({});
}

void BtnCategoryItem::OnEnable() {
  Kova::Utilities::NotificationCenter::DefaultCenter()->AddObserver(this, GameState::OnCategoryChangeEvent);
}

bool BtnCategoryItem::IsCurrent() const {
  if (!_gameState) return false;
  // Compared by address: a copy of the same category would not count as current, so buttons must
  // be bound to the very objects given to ChangeCategory.
  if (_type == Kind::Item) return itemCategory && _gameState->currentItemCategory == itemCategory;
  return dressCategory && _gameState->currentDressCategory == dressCategory;
}

void BtnCategoryItem::OnCategoryChange(const Kova::Utilities::Notification&) {
  bool current = IsCurrent();
  if (engine::Image* bg = background.get()) {
    bg->sprite = current ? selectSprite : deselectSprite;
    bg->color = current ? selectColor : deselectColor;
  }
  if (auto* button = sceneObject().GetComponent<engine::Button>()) button->interactable = !current;
}

bool BtnCategoryItem::AdLocked() const {
  int price = _type == Kind::Item ? (itemCategory ? itemCategory->adsPrice : 0)
                                  : (dressCategory ? dressCategory->adsPrice : 0);
  // The badge's active flag doubles as the lock state. With adsPrice 1 and the badge showing, the
  // tab is locked; once the reward hides the badge it is open, though adsPrice is still 1. Without
  // a badge image the tab counts as unlocked.
  return price > 0 && adsImage && adsImage->sceneObject().activeSelf();
}

void BtnCategoryItem::OnClick() {
  Kova::Scripts::SoundManager::PlaySfx(AdLocked() ? Sfx::Locked : Sfx::Tab);
  Choose(true);
}

void BtnCategoryItem::Open() { Choose(false); }

void BtnCategoryItem::Choose(bool byPlayer) {
  if (!_gameState || !_userSaveData || (!itemCategory && !dressCategory)) return;
  if (AdLocked()) {
    engine::Log::Info("Show reward ads");
    UnlockByAd();
  } else {
    // Must come first: the log lines and the ad decision below read the current category and mean
    // the new one.
    Select();
    const Kova::GameSettings& settings = Kova::GameSettings::Instance();
    GameScreen screen = _gameState->screen;
    std::string itemType =
        _gameState->currentItemCategory ? std::string(ItemTypeName(_gameState->currentItemCategory->type)) : "null";
    std::string dressType = _gameState->currentDressCategory
                                ? std::string(DressItemTypeName(_gameState->currentDressCategory->type))
                                : "null";
    engine::Log::Info("categoryChange: " +
                      std::string(Kova::RuntimeEnvironmentName(Kova::BuildSettings::Instance().runtimeEnvironment)));
    engine::Log::Info(std::string("categoryChange: ") + (settings.change_category_inter_ad ? "True" : "False"));
    engine::Log::Info("categoryChange: " + std::string(GameScreenName(screen)));
    engine::Log::Info("categoryChange: " + itemType);
    engine::Log::Info("categoryChange: " + dressType);
    // Only the player's own change of tab may bring an ad; opening the body tab or the saved
    // dolls is how the screens start: no ad for those either.
    bool wantsAd = byPlayer && (
        (screen == GameScreen::DollBuild && _gameState->currentDressCategory &&
         _gameState->currentDressCategory->type != DressItemType::Body) ||
        (screen == GameScreen::Home && _gameState->currentItemCategory &&
         _gameState->currentItemCategory->type != ItemType::Character));
    if (settings.change_category_inter_ad && wantsAd)
      if (auto* ads = Kova::AdsManager::MySimpleAdController::Find()) ads->ShowInterAdOnCategoryChange();
  }
  // Reached from both branches, so a locked tab is counted even when no ad controller is found.
  CountChoice();
  // Asking for the unlock ad counts as choosing the tab, watched or not.
  TutorialCategory();
}

// A category chosen after the first pick completes the category step of the editor or the show.
void BtnCategoryItem::TutorialCategory() const {
  if (_gameState->screen == GameScreen::Home) return;
  // Steps 14 and 15 belong to the show, 2 and 3 to the editor. In the editor, with step 2 done and
  // 3 open, this choice advances the tutorial; once 3 is done, further choices leave it alone.
  const int pick = _gameState->screen == GameScreen::Show ? 14 : 2;
  if (TouchManager::IsDone(pick) && !TouchManager::IsDone(pick + 1)) TouchManager::NextStep();
}

void BtnCategoryItem::Select() {
  if (_type == Kind::Item) _gameState->ChangeCategory(itemCategory);
  else _gameState->ChangeCategory(dressCategory);
}

void BtnCategoryItem::UnlockByAd() {
  auto* ads = Kova::AdsManager::MySimpleAdController::Find();
  if (!ads) return;
  engine::Ref<BtnCategoryItem> self(this);
  ads->ShowRewardedAd(std::string(UnlockPlacement), [self] {
    // The ad may end after the tab is gone, so the reference is checked again before use.
    BtnCategoryItem* button = self.get();
    if (!button || !button->_userSaveData) return;
    // Clears the lock that AdLocked reads, so the next tap selects directly.
    if (button->adsImage) button->adsImage->sceneObject().SetActive(false);
    std::string name;
    if (button->_type == Kind::Item) {
      button->_userSaveData->ActiveCategory(*button->itemCategory);
      name = ItemTypeName(button->itemCategory->type);
    } else {
      button->_userSaveData->ActiveCategory(*button->dressCategory);
      name = DressItemTypeName(button->dressCategory->type);
    }
    GAManager::LogEvent("unlock_category", "item_name", name);
    button->Select();
    dress_analytics::Count(button->_userSaveData->userInfo.log.count_rewarded_ad_viewed, "count_rewarded_ad_viewed");
  });
}

void BtnCategoryItem::CountChoice() {
  UserInfo& info = _userSaveData->userInfo;
  if (_gameState->screen == GameScreen::DollBuild) {
    // The old value is tested: going from 0 to 1 sends the checkpoint, from 1 to 2 does not.
    if (info.log.count_choose_category_dress++ == 0) GAManager::Checkpoint(info.checkpoint.choose_category_dress);
  } else if (_gameState->screen == GameScreen::Show) {
    if (info.log.count_choose_category_idol++ == 0) GAManager::Checkpoint(info.checkpoint.choose_category_idol);
  }
  // Runs on the Home screen too, where neither counter moves.
  _userSaveData->SaveUserData();
}
