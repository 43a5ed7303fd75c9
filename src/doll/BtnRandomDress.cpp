/*
 * Turns a press into either a random outfit or, at zero uses, a rewarded ad whose callback refills
 * the count and returns without dressing. The remaining number in the save data drives both the
 * branch in OnClick and the badge, so UpdateUI runs again after either outcome.
 */
#include "doll/BtnRandomDress.h"

#include "ads/MySimpleAdController.h"
#include "data/GameState.h"
#include "doll/Analytics.h"
#include "platform/core/NumberText.h"
#include "platform/core/SceneObject.h"
#include "services/analytics/GAManager.h"
#include "startup/SoundManager.h"

using Kova::Firebase::Analytics::GAManager;

std::string BtnRandomDress::ShortestNumber(double value) {
  return engine::ShortestText(value);
}

void BtnRandomDress::UpdateUI() {
  if (!userSaveData) return;
  double left = userSaveData->userInfo.numberOfRandomRemaining;
  // Zero and below both switch to the ad look, the same test OnClick makes, so badge and press
  // agree. With 2.5 left the number shows; with 0 the label is hidden and its old text stays.
  bool needsAd = left <= 0;
  if (engine::Image* badge = baggle.get()) {
    badge->sprite = needsAd ? adBg : numberBg;
    badge->color = needsAd ? adColor : numberColor;
  }
  if (engine::Text* label = text.get()) {
    label->sceneObject().SetActive(!needsAd);
    if (!needsAd) label->text = ShortestNumber(left);
  }
}

void BtnRandomDress::OnClick() {
  if (!userSaveData) return;
  if (userSaveData->userInfo.numberOfRandomRemaining <= 0) {
    auto* ads = Kova::AdsManager::MySimpleAdController::Find();
    if (!ads) return;
    // The button can be destroyed while the ad plays, so the callback holds a Ref and checks it on
    // arrival.
    engine::Ref<BtnRandomDress> self(this);
    ads->ShowRewardedAd(std::string(Placement), [self] {
      BtnRandomDress* button = self.get();
      if (!button || !button->userSaveData) return;
      button->userSaveData->ResetRandomDressNumber();
      button->UpdateUI();
      UserLog& log = button->userSaveData->userInfo.log;
      dress_analytics::Count(log.count_rewarded_ad_viewed, "count_rewarded_ad_viewed");
      dress_analytics::Count(log.count_ean_random_by_ad, "count_ean_random_by_ad");
      GAManager::LogEvent("dress_earn_random_by_ad");
    });
    return;
  }
  const bool inShow = userSaveData->_gameState && userSaveData->_gameState->screen == GameScreen::Show;
  // Outside a show, or before a theme is drawn, theme stays null and the plain random outfit is
  // used.
  const Theme* theme = inShow && themeSelected ? themeSelected() : nullptr;
  if (theme) {
    userSaveData->RandomDressForTheme(theme->nameId);
  } else {
    userSaveData->RandomDress();
  }
  Kova::Scripts::SoundManager::PlaySfx(Sfx::RandomDress);
  if (DollBuilder* builder = dollBuilder.get()) builder->InitDoll();
  // The grid's worn marks follow the new outfit.
  if (GameState* state = userSaveData->_gameState) state->ChangeCategory(state->currentDressCategory);
  UpdateUI();
  dress_analytics::Count(userSaveData->userInfo.log.count_random, "count_random");
  GAManager::LogEvent("dress_random");
}
