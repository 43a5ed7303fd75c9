/*
 * Rebuilds the strip from the catalogue and turns a tap into SetItem on the save data. Refill
 * binds each card to the save data and one item, and the icon follows through a callback. After
 * that a card needs no event to stay right: LateUpdate compares its item's code with the saved
 * background every frame and colours the card to match.
 */
#include "doll/BackdropPanel.h"

#include "doll/LockRule.h"
#include "framework/AssetReferenceUntils.h"
#include "platform/core/SceneObject.h"
#include "startup/SoundManager.h"

void BackdropCard::SetData(ItemDataRef data) {
  item = std::move(data);
  engine::Ref<engine::Image> target = icon;
  // The strip may be refilled before the icon arrives: the image is checked on arrival.
  Kova::Utilities::AssetReferenceUtils::GetAssetAsync<engine::SpriteAsset>(
      item->icon, [target](std::shared_ptr<const engine::SpriteAsset> sprite) {
        engine::Image* image = target.get();
        if (!image || !sprite) return;
        image->sprite = engine::Sprite(*sprite);
        image->sceneObject().SetActive(true);
      });
}

void BackdropCard::OnClick() {
  // Tapping the card already in use skips the save and its event, but the sound still plays.
  if (userSaveData && item && !InUse()) userSaveData->SetItem(*item);
  Kova::Scripts::SoundManager::PlaySfx(Sfx::ItemOn);
}

bool BackdropCard::InUse() const {
  return userSaveData && item && userSaveData->userInfo.background.code == item->code;
}

void BackdropCard::LateUpdate() {
  if (engine::Image* bg = background.get()) bg->color = InUse() ? selectColor : deselectColor;
}

void BackdropPanel::Refill() {
  if (!itemDb || !userSaveData || !viewContent || !cardTemplate) return;
  for (engine::SceneObject* child : viewContent->Children()) engine::Destroy(child);
  const std::string& chosen = userSaveData->userInfo.background.code;
  for (const ItemDataRef& background : itemDb->backgrounds) {
    if (!background) continue;
    const bool usable = !lock_rule::IsHidden(*userSaveData, *background) &&
                        !lock_rule::IsAdLocked(*userSaveData, *background);
    // A background that is hidden or ad-locked still gets a card when it is the chosen one, so the
    // current choice stays visible.
    if (!usable && background->code != chosen) continue;
    BackdropCard* card = cardTemplate(viewContent.get());
    if (!card) continue;
    card->userSaveData = userSaveData;
    card->sceneObject().SetName("BtnBackdrop" + background->code);
    card->SetData(background);
  }
}
