/*
 * Copies the stored show with the given id into dollShow and fills the popup from it. PlayAgain
 * later takes the theme from that copy, so InitPopupPlayAgain has to run first.
 */
#include "screens/PopupPlayAgain.h"

#include "platform/core/SceneObject.h"
#include "screens/ShowFeed.h"

void PopupPlayAgain::InitPopupPlayAgain(const std::string& id, const engine::Sprite& sprite) {
  const DollShowItemData* result = userData ? userData->GetDollShowItemDataById(id) : nullptr;
  dollShow = result ? *result : DollShowItemData{};
  if (engine::Image* image = itemImg.get()) image->sprite = sprite;
  if (!userData) return;
  if (engine::Image* image = avatarUser.get())
    if (auto picture = userData->GetAvatarUser()) image->sprite = engine::Sprite(*picture);
  if (engine::Text* label = nameUser.get()) label->text = show_feed::CutName(userData->userInfo.nameUser, nameCharacters);
  if (engine::Text* label = heartCurrent.get()) label->text = std::to_string(dollShow.heart);
}

void PopupPlayAgain::PlayAgain() {
  const Theme* theme = themeData ? themeData->GetThemeById(dollShow.theme) : nullptr;
  // Called while the popup is still active; with no theme found, the popup just closes.
  if (theme && onPlayAgain) onPlayAgain(*theme);
  ClosePopupPlayAgain();
}
