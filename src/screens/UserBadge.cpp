/*
 * Redraws the hearts and avatar on enabling and whenever the heart count differs from the one last
 * shown; a new avatar alone triggers no redraw.
 */
#include "screens/UserBadge.h"

#include <string>

void UserBadge::Update() {
  if (userSaveData && userSaveData->userInfo.heart != shownHearts_) Refresh();
}

void UserBadge::Refresh() {
  if (!userSaveData) return;
  shownHearts_ = userSaveData->userInfo.heart;
  if (engine::Text* label = hearts.get()) label->text = "♥ " + std::to_string(shownHearts_);
  if (engine::Image* picture = avatar.get())
    if (auto sprite = userSaveData->GetAvatarUser()) picture->sprite = engine::Sprite(*sprite);
}
