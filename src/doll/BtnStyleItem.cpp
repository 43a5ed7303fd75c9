/*
 * Fills one grid button from a home item or a dress and carries out its click. The two SetData
 * overloads each set one data pointer and null the other, and the later methods branch on which
 * one is present. A click goes to Apply directly, or through a rewarded ad whose callback unlocks
 * the item and then calls Apply. The worn look is not stored: InUse derives it from the edited
 * doll each time UpdateBg runs.
 */
#include "doll/BtnStyleItem.h"

#include "startup/SoundManager.h"
#include "startup/TouchManager.h"

#include "ads/MySimpleAdController.h"
#include "doll/Analytics.h"
#include "doll/ChooseStylePanel.h"
#include "doll/LockRule.h"
#include "doll/PickSparkle.h"
#include "data/OutfitScore.h"
#include "framework/AssetReferenceUntils.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "services/analytics/GAManager.h"

using Kova::Firebase::Analytics::GAManager;

void BtnStyleItem::SetData(std::shared_ptr<const ItemData> item, std::function<void(const ItemData&)> controller) {
  if (!item || !_userSaveData) return;
  // A hidden item removes its own button and returns before any data is stored, so OnClick finds
  // neither pointer set and does nothing.
  if (lock_rule::IsHidden(*_userSaveData, *item)) {
    engine::Destroy(&sceneObject());
    return;
  }
  if (adsImage) adsImage->sceneObject().SetActive(lock_rule::IsAdLocked(*_userSaveData, *item));
  if (starImage) starImage->sceneObject().SetActive(false);
  itemData = std::move(item);
  dressData = nullptr;
  _type = Kind::Item;
  homeItemController = std::move(controller);
  LoadIcon(*itemData);
}

void BtnStyleItem::SetData(std::shared_ptr<const DressData> dress, ChooseStylePanel* panel) {
  if (!dress || !_userSaveData) return;
  if (starImage) {
    // The star needs a panel, the show screen and a drawn theme; with one of them absent the theme
    // is null and the star is switched off.
    const Theme* theme = panel && _gameState && _gameState->screen == GameScreen::Show ? panel->SelectedTheme() : nullptr;
    starImage->sceneObject().SetActive(theme && CheckScoreItemByTheme(*dress, theme));
  }
  if (lock_rule::IsHidden(*_userSaveData, *dress)) {
    engine::Destroy(&sceneObject());
    return;
  }
  if (adsImage) adsImage->sceneObject().SetActive(lock_rule::IsAdLocked(*_userSaveData, *dress));
  dressData = std::move(dress);
  itemData = nullptr;
  _type = Kind::Dress;
  _chooseStylePanel = panel;
  LoadIcon(*dressData);
  UpdateBg();
}

void BtnStyleItem::LoadIcon(const BaseItemData& data) {
  // The callback captures the image and not the button, since the image is all it touches.
  engine::Ref<engine::Image> target = icon;
  // The grid may be rebuilt before the icon arrives: the image is checked on arrival.
  Kova::Utilities::AssetReferenceUtils::GetAssetAsync<engine::SpriteAsset>(
      data.icon, [target](std::shared_ptr<const engine::SpriteAsset> sprite) {
        engine::Image* image = target.get();
        if (!image || !sprite) return;
        image->sprite = engine::Sprite(*sprite);
        image->sceneObject().SetActive(true);
      });
}

bool BtnStyleItem::CheckScoreItemByTheme(const DressData& data, const Theme* theme) const {
  if (!theme) return false;
  std::int32_t score = data.scoreTheme.ScoreFor(theme->nameId);
  // With the default of 20, a jacket scoring 45 gets the star, but a long skirt scoring 45 does
  // not, because it needs 60.
  int needed = data.type == DressItemType::LongSkirt ? outfit_score::kLongSkirtPieces * scoreRecomment : scoreRecomment;
  return score >= needed;
}

bool BtnStyleItem::InUse() const {
  if (!dressData || !_userSaveData) return false;
  const DollItemData* slot = _userSaveData->currentDoll.Slot(dressData->type);
  return slot && slot->code == dressData->code;
}

void BtnStyleItem::UpdateBg() {
  engine::Image* bg = background.get();
  // A worn item reports itself to the panel even without a background image, so the panel can keep
  // track of the selected button.
  if (InUse()) {
    if (bg) {
      bg->sprite = selectSprite;
      bg->color = selectColor;
    }
    if (ChooseStylePanel* panel = _chooseStylePanel.get()) panel->UpdateSelectedItem(this);
    return;
  }
  if (!bg) {
    engine::Log::Info("null " + sceneObject().name());
    return;
  }
  bg->sprite = deselectSprite;
  bg->color = deselectColor;
}

// The badge's active flag doubles as the lock state: SetData sets it and the ad callback clears
// it. A button without a badge image therefore counts as unlocked whatever its price.
bool BtnStyleItem::AdLocked() const {
  int price = itemData ? itemData->adsPrice : dressData ? dressData->adsPrice : 0;
  return price > 0 && adsImage && adsImage->sceneObject().activeSelf();
}

void BtnStyleItem::OnClick() {
  if (!_gameState || !_userSaveData || (!itemData && !dressData)) return;
  if (AdLocked()) {
    engine::Log::Info("Show reward ads");
    Kova::Scripts::SoundManager::PlaySfx(Sfx::Locked);
    UnlockByAd();
  } else {
    Apply();
  }
  // Asking for the unlock ad counts as the pick, watched or not.
  TutorialPick();
}

void BtnStyleItem::UnlockByAd() {
  auto* ads = Kova::AdsManager::MySimpleAdController::Find();
  if (!ads) return;
  engine::Ref<BtnStyleItem> self(this);
  ads->ShowRewardedAd(std::string(UnlockPlacement), [self] {
    BtnStyleItem* button = self.get();
    if (!button || !button->_userSaveData) return;
    // Hiding the badge is what makes AdLocked false, so later clicks on this button go straight to
    // Apply.
    if (button->adsImage) button->adsImage->sceneObject().SetActive(false);
    std::string code;
    if (button->itemData) {
      button->_userSaveData->ActiveItem(*button->itemData);
      code = button->itemData->code;
    } else {
      button->_userSaveData->ActiveDress(*button->dressData);
      code = button->dressData->code;
    }
    GAManager::LogEvent("unlock_item", "item_name", code);
    dress_analytics::Count(button->_userSaveData->userInfo.log.count_rewarded_ad_viewed, "count_rewarded_ad_viewed");
    // Apply makes no lock check of its own, so the reward also puts the item to use without a
    // second click.
    button->Apply();
  });
}

void BtnStyleItem::Apply() {
  if (_gameState->screen == GameScreen::Home) {
    if (!itemData) return;
    // A background is a single choice kept in the save data; other home items are handed to the
    // room's controller to be placed.
    if (itemData->type == ItemType::Background) _userSaveData->SetItem(*itemData);
    else if (homeItemController) homeItemController(*itemData);
    Kova::Scripts::SoundManager::PlaySfx(Sfx::ItemOn);
    return;
  }
  if (!dressData) return;
  _userSaveData->SetDress(*dressData);
  // SetDress may take off an item that is already worn, so the slot is read again afterwards to
  // learn which way it went. The sound and the sparkle both depend on that result.
  const DollItemData* worn = _userSaveData->currentDoll.Slot(dressData->type);
  const bool putOn = worn && worn->code == dressData->code;
  Kova::Scripts::SoundManager::PlaySfx(putOn ? Sfx::ItemOn : Sfx::ItemOff);
  if (PickSparkle* sparkle = putOn ? PickSparkle::OnStage() : nullptr) sparkle->Picked(dressData->type);
  UpdateBg();
  CountPick();
}

// Picking an item completes the first pick step, or the second once a category was chosen.
void BtnStyleItem::TutorialPick() const {
  const bool show = _gameState->screen == GameScreen::Show;
  const int first = show ? 14 : 2;
  // In dress-up the steps are 2, 3 and 4. A pick advances while 2 is open, does nothing while 3
  // waits for a category, and advances again once 3 is done and 4 is not.
  if (!TouchManager::IsDone(first) || (TouchManager::IsDone(first + 1) && !TouchManager::IsDone(first + 2)))
    TouchManager::NextStep();
}

// Only the first two picks are milestones; later picks neither count nor save.
void BtnStyleItem::CountPick() {
  UserInfo& info = _userSaveData->userInfo;
  bool show = _gameState->screen == GameScreen::Show;
  // A reference, so the writes below land in the saved log. Dress-up and show have separate
  // counters, each going from 0 to 1 to 2 and then staying there.
  std::int32_t& count = show ? info.log.count_choose_item_idol : info.log.count_choose_item_dress;
  if (count == 0) {
    count = 1;
    GAManager::Checkpoint(show ? info.checkpoint.dress_one_item_idol : info.checkpoint.dress_one_item_dress);
  } else if (count == 1) {
    count = 2;
    GAManager::Checkpoint(show ? info.checkpoint.dress_tow_item_idol : info.checkpoint.dress_tow_item_dress);
  } else {
    return;
  }
  _userSaveData->SaveUserData();
}
