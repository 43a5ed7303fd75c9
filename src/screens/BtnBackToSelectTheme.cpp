/*
 * Switches to the theme selection before asking for the ad; either step is skipped when its object
 * is missing.
 */
#include "screens/BtnBackToSelectTheme.h"

#include "ads/MySimpleAdController.h"
#include "screens/UIManager.h"

void BtnBackToSelectTheme::BackToSelectTheme() {
  if (UIManager* manager = UIManager::instance.get()) manager->ShowUiSelectTheme();
  if (auto* policy = Kova::AdsManager::MySimpleAdController::Find()) policy->ShowInterAd("BackToSelectTheme");
}
