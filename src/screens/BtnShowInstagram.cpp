/*
 * Swaps the home screen and the theme selection for the photo feed through the screen manager;
 * without a manager a tap changes nothing, so no screen is hidden.
 */
#include "screens/BtnShowInstagram.h"

#include "platform/core/SceneObject.h"
#include "screens/UIHome.h"
#include "screens/UIManager.h"

void BtnShowInstagram::Start() {
  if (!uiManager.get()) uiManager = UIManager::instance;
}

void BtnShowInstagram::ShowUiInstagram() {
  UIManager* manager = uiManager.get();
  if (!manager) return;
  manager->ShowUiInstagram();
  if (UIHome* home = manager->UiHome.get()) home->sceneObject().SetActive(false);
  if (engine::SceneObject* themes = manager->uiSelectTheme.get()) themes->SetActive(false);
}
