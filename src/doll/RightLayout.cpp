/*
 * Two game state events drive the frame. A screen change switches the child panels on or off, and
 * a category change runs ToggleColorPanel, where a single answer from CanChangeColor decides both
 * the palette and the doll's place, so the two cannot disagree.
 */
#include "doll/RightLayout.h"

#include "framework/NotificationCenter.h"
#include "platform/core/SceneObject.h"

void RightLayout::OnEnable() {
  auto* center = Kova::Utilities::NotificationCenter::DefaultCenter();
  center->AddObserver(this, GameState::OnScreenChangeEvent);
  center->AddObserver(this, GameState::OnCategoryChangeEvent);
}

void RightLayout::OnScreenChange(const Kova::Utilities::Notification&) {
  if (!gameState) return;
  bool dressing = gameState->screen != GameScreen::Home;
  // The palette waits for the category the tabs open, which decides whether it shows.
  for (engine::SceneObject* child : sceneObject().Children())
    if (child != colorPanel.get() || !dressing) child->SetActive(dressing);
}

bool RightLayout::CanChangeColor() const {
  if (!gameState) return false;
  // Each screen has its own current category, and one that is still null counts as not
  // recolourable, which keeps the palette hidden.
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

// Null when the panel is unset or carries no SwipeControl, so callers must test the result.
SwipeControl* RightLayout::CategorySwipe() const {
  return categoryPanel ? categoryPanel->GetComponent<SwipeControl>() : nullptr;
}

SwipeControl* RightLayout::StyleSwipe() const {
  return stylePanel ? stylePanel->GetComponent<SwipeControl>() : nullptr;
}
