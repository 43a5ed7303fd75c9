// The gift screen: the player's hearts and one card per gift pack, the last pack of the
// ladder first. Built once when the game scene sets up its screens; refreshed each time it
// is shown. Opened from the theme selection (BtnGift) and returning to it.
// Rule: a pack opens with more hearts than its threshold; received pack ids are saved.
#pragma once

#include <functional>
#include <vector>

#include "data/DressDb.h"
#include "data/GiftPackData.h"
#include "data/UserSaveData.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "rewards/GiftPack.h"

class UIGift : public engine::Component {
 public:
  /// Null: the loaded player's data, the gift packs' and the dress catalogue's instances.
  UserSaveData* userData = nullptr;
  GiftPackData* giftPackData = nullptr;
  const DressDb* dressDb = nullptr;
  std::function<GiftPack*(engine::SceneObject* parent)> giftPackTemplate;
  engine::Ref<engine::Text> textHear;
  engine::Ref<engine::SceneObject> giftContentGrup;
  /// The scroll list of the cards: it opens on the next pack to earn.
  engine::Ref<engine::ScrollRect> packList;
  std::vector<engine::Ref<GiftPack>> giftPacks;
  engine::Ref<engine::SceneObject> popupReceive;
  /// The received popup's slots: the pack's items (each slot's first child is its icon).
  std::vector<engine::Ref<engine::SceneObject>> packItems;
  /// Bound by the game scene: back to the theme selection (the screen manager's); after a
  /// try-on, the theme, gift and feed screens hidden (OnModeShow). Unset: hides itself.
  std::function<void()> closeScreen;
  std::function<void()> hideForTryIt;

  void Start() override;
  void OnEnable() override;

  /// Builds the cards (once); the game scene calls it when it sets up its screens.
  void InitGiftPack();
  /// Hearts and every card brought up to date; the list scrolled to the first pack of the
  /// ladder not yet received (the last pack when all are).
  void ReloadProcess();
  /// The received popup, opening on the pack's items.
  void ShowPopupReceive(const PackGift& pack);
  void ClosePopupReceive();
  void CloseUiGift();

  UserSaveData& Save();
  GiftPackData& Packs();
  const DressDb& Dresses();

 private:
  void ScrollToNextPack();
  bool built_ = false;
};
