#include "doll/RightLayout.h"

#include "framework/NotificationCenter.h"
#include "platform/core/SceneObject.h"

void RightLayout::OnEnable() {
  Kova::Utilities::NotificationCenter::DefaultCenter()->AddObserver(this, GameState::OnCategoryChangeEvent);
}

bool RightLayout::CanChangeColor() const {
  if (!gameState) return false;
  if (gameState->screen == GameScreen::Home)
    return gameState->currentItemCategory && gameState->currentItemCategory->canChangeColor;
  return gameState->currentDressCategory && gameState->currentDressCategory->canChangeColor;
}

void RightLayout::ToggleColorPanel() {
  bool show = CanChangeColor();
  if (colorPanel) colorPanel->SetActive(show);
  if (LoopTransformDoll* doll = dollTransform.get()) doll->Move(show ? 0 : 1);
  if (SwipeControl* swipe = StyleSwipe()) swipe->SwipeUpper();
}

SwipeControl* RightLayout::CategorySwipe() const {
  return categoryPanel ? categoryPanel->GetComponent<SwipeControl>() : nullptr;
}

SwipeControl* RightLayout::StyleSwipe() const {
  return stylePanel ? stylePanel->GetComponent<SwipeControl>() : nullptr;
}
