/*
 * Fills the popup from a theme: title, background, one random description and the icons of its
 * recommended items, then plays the entrance. The start button plays the same feedback in reverse,
 * and a routine closes the popup and moves the tutorial on.
 */
#include "screens/PopupRecomment.h"

#include "framework/AssetReferenceUntils.h"
#include "platform/core/Random.h"
#include "platform/storage/Prefs.h"
#include "platform/storage/SpriteAsset.h"
#include "services/analytics/GAManager.h"
#include "startup/TouchManager.h"

using Kova::Firebase::Analytics::GAManager;

void PopupRecomment::InitPopupRecomment(const Theme& theme) {
  if (engine::Text* label = title.get()) label->text = theme.nameId;
  if (engine::Image* image = imageBackGround.get())
    if (auto picture = Kova::AssetReferenceUntils::GetAsset<engine::SpriteAsset>(theme.bgShow))
      image->sprite = engine::Sprite(*picture);
  // Range has to leave out its upper bound here: with 3 descriptions, index 3 would be past the
  // end.
  if (engine::Text* label = description.get(); label && !theme.descriptions.empty())
    label->text = theme.descriptions[engine::Random::Range(0, static_cast<int>(theme.descriptions.size()))];
  const DressDb* dressDb = themeData ? themeData->dressDb : nullptr;
  // Stops at the shorter list: 4 slots and 6 codes fill 4 slots. A code not found in the database
  // leaves its slot as it was.
  for (std::size_t i = 0; i < itemRecomments.size() && i < theme.idCode.size(); ++i) {
    engine::SceneObject* slot = itemRecomments[i].get();
    DressDataRef item = dressDb ? dressDb->Find(theme.idCode[i]) : nullptr;
    if (slot && item) FillSlot(*slot, *item);
  }
  if (engine::FeedbackPlayer* player = feedbacks.get()) player->Play();
}

void PopupRecomment::FillSlot(engine::SceneObject& slot, const DressData& item) {
  if (slot.ChildCount() > 0)
    if (auto* image = slot.Child(0)->GetComponent<engine::Image>())
      if (auto icon = item.GetIConRef()) image->sprite = engine::Sprite(*icon);
  // The entrance grows the slot back to its size.
  slot.transform().localScale = {0, 0, 1};
}

void PopupRecomment::BtnStartShow() {
  if (engine::FeedbackPlayer* player = feedbacks.get()) player->PlayInReverse();
  // Deactivating waits in a routine so that the exit can be seen.
  StartRoutine(CloseAfterExit());
}

engine::Routine PopupRecomment::CloseAfterExit() {
  co_await engine::WaitForSeconds{kExitSeconds};
  if (engine::FeedbackPlayer* player = feedbacks.get()) {
    // Stopped before restoring, so the player does not write over the restored state.
    player->Stop();
    player->Restore();
  }
  sceneObject().SetActive(false);
  // Without userData the checkpoint is skipped, but the tutorial step still advances.
  if (!engine::Prefs::Main().HasKey(TouchManager::TouchStepKey13)) {
    if (userData) GAManager::Checkpoint(userData->userInfo.checkpoint.click_start_popup_recomment);
    TouchManager::NextStep();
  }
}
