// One gift-pack card of the gift screen: the pack's picture (dimmed while locked), its heart
// threshold, a progress bar towards it, and Receive (once the player has more hearts than
// the threshold) or the received mark; Try it is always offered. Made from UIGift's template.
// Rule: receiving unlocks the pack's items for good and is saved at once; trying on only
// dresses the edited doll.
#pragma once

#include <string>

#include "data/DressDb.h"
#include "data/GiftPackData.h"
#include "data/UserSaveData.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class UIGift;

class GiftPack : public engine::Component {
 public:
  engine::Ref<engine::Image> process_2;
  engine::Ref<engine::Text> heartText;
  engine::Ref<engine::Image> packGift;
  engine::Ref<engine::Button> receiveBtn;
  engine::Ref<engine::Button> tryItBtn;
  /// Shown while the pack cannot be received yet.
  engine::Ref<engine::SceneObject> receive;
  engine::Ref<engine::SceneObject> receiveImg;
  std::string IdPack;
  /// The screen that made this card.
  engine::Ref<UIGift> screen;

  void InitGiftPack(const PackGift& pack);
  void SetProcessPack(const PackGift& pack);
  /// 0..1 of the way from the pack's `heart` to its threshold.
  float ProcessPack(const PackGift& pack) const;
  void ReceiveGiftBtn();
  void TryItGiftbtn();

 private:
  std::int32_t Hearts() const;
};
