/*
 * Fills the popup for one theme and starts its entrance; the start button runs the same animation
 * backwards, then a routine hides the popup and moves the tutorial on if its step is not yet
 * recorded. Slots are shrunk before the entrance plays, because that animation grows them back.
 * Icons arrive separately through callbacks, so a slot can grow before its picture is there.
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
  if (engine::Text* label = description.get(); label && !theme.descriptions.empty())
    label->text = theme.descriptions[engine::Random::Range(0, static_cast<int>(theme.descriptions.size()))];
  const DressDb* dressDb = themeData ? themeData->dressDb : nullptr;
  // Stops at the shorter list: with 4 slots and 6 codes, the last two codes are not shown.
  for (std::size_t i = 0; i < itemRecomments.size() && i < theme.idCode.size(); ++i) {
    engine::SceneObject* slot = itemRecomments[i].get();
    DressDataRef item = dressDb ? dressDb->Find(theme.idCode[i]) : nullptr;
    if (slot && item) FillSlot(*slot, *item);
  }
  if (engine::FeedbackPlayer* player = feedbacks.get()) player->Play();
}

void PopupRecomment::FillSlot(engine::SceneObject& slot, const DressData& item) {
  // Hidden until its icon is there (a browser fetches an icon when it is first needed).
  if (auto* image = slot.ChildCount() > 0 ? slot.Child(0)->GetComponent<engine::Image>() : nullptr) {
    image->sceneObject().SetActive(false);
    // The callback asks this Ref again when the icon arrives, since the image may be gone by then.
    engine::Ref<engine::Image> target(image);
    Kova::AssetReferenceUntils::GetAssetAsync<engine::SpriteAsset>(
        item.icon, [target](std::shared_ptr<const engine::SpriteAsset> icon) {
          engine::Image* shown = target.get();
          if (!shown || !icon) return;
          shown->sprite = engine::Sprite(*icon);
          shown->sceneObject().SetActive(true);
        });
  }
  // The entrance grows the slot back to its size.
  slot.transform().localScale = {0, 0, 1};
}

void PopupRecomment::BtnStartShow() {
  if (engine::FeedbackPlayer* player = feedbacks.get()) player->PlayInReverse();
  StartRoutine(CloseAfterExit());
}

engine::Routine PopupRecomment::CloseAfterExit() {
  co_await engine::WaitForSeconds{kExitSeconds};
  // The popup is filled again for later shows, so the animation is stopped and restored before the
  // object is hidden.
  if (engine::FeedbackPlayer* player = feedbacks.get()) {
    player->Stop();
    player->Restore();
  }
  sceneObject().SetActive(false);
  // Once this key exists, the start button only closes the popup: no checkpoint, no tutorial step.
  if (!engine::Prefs::Main().HasKey(TouchManager::TouchStepKey13)) {
    if (userData) GAManager::Checkpoint(userData->userInfo.checkpoint.click_start_popup_recomment);
    TouchManager::NextStep();
  }
}
