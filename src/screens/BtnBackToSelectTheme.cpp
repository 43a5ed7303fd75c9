#include "screens/BtnBackToSelectTheme.h"

#include "screens/UIManager.h"

void BtnBackToSelectTheme::BackToSelectTheme() {
  if (UIManager* manager = UIManager::instance.get()) manager->ShowUiSelectTheme();
}
