// The gift screen and its pack cards.
#include <algorithm>

#include "platform/core/SceneObject.h"
#include "rewards/CardList.h"
#include "rewards/RewardAds.h"
#include "rewards/RewardItemIcon.h"
#include "rewards/RewardSave.h"
#include "rewards/UIGift.h"
#include "services/analytics/GAManager.h"
#include "startup/SoundManager.h"

using Kova::Firebase::Analytics::GAManager;

namespace {

void SetActive(const engine::Ref<engine::SceneObject>& object, bool active) {
  if (object) object->SetActive(active);
}

// Switches the whole object the component sits on. A Ref to a SceneObject matches both overloads,
// and the non-template one above wins.
template <class T>
void SetActive(const engine::Ref<T>& component, bool active) {
  if (component) component->sceneObject().SetActive(active);
}

constexpr engine::Color kLockedTint{0.5f, 0.5f, 0.5f, 0.5f};

}  // namespace

// ---- card ------------------------------------------------------------------------------

std::int32_t GiftPack::Hearts() const { return screen->Save().userInfo.heart; }

// Starts the card from the locked look and then upgrades it, so it can run again on a card shown
// before. The received check comes last because it overrides the heart check: a received pack
// keeps its mark and full colour even with hearts below the threshold. screen must be set first,
// as Hearts reads through it.
void GiftPack::InitGiftPack(const PackGift& pack) {
  SetActive(receiveBtn, false);
  SetActive(receiveImg, false);
  SetActive(receive, true);
  if (packGift) packGift->color = kLockedTint;

  IdPack = pack.packId;
  if (heartText) heartText->text = std::to_string(pack.heartColect);
  if (packGift)
    if (auto picture = rewards::Picture(pack.packImg)) packGift->sprite = *picture;

  // Strictly more: with a threshold of 100, 100 hearts leave the pack locked and 101 offer
  // Receive.
  if (pack.heartColect < Hearts()) {
    SetActive(receiveBtn, true);
    SetActive(receive, false);
    if (packGift) packGift->color = engine::Color::White();
  }
  SetProcessPack(pack);
  const auto& received = screen->Save().unlockerGiftPack;
  if (std::find(received.begin(), received.end(), IdPack) != received.end()) {
    SetActive(receiveImg, true);
    SetActive(receiveBtn, false);
    SetActive(receive, false);
    if (packGift) packGift->color = engine::Color::White();
  }
}

// With heart 50 and heartColect 150, 40 hearts give an empty bar, 75 give (75 - 50) / (150 - 50) =
// 0.25, and 151 a full one.
void GiftPack::SetProcessPack(const PackGift& pack) {
  if (!process_2) return;
  const std::int32_t hearts = Hearts();
  if (pack.heartColect < hearts) {
    process_2->fillAmount = 1;
  } else if (hearts < pack.heart) {
    process_2->fillAmount = 0;
  } else {
    process_2->fillAmount = ProcessPack(pack);
  }
}

float GiftPack::ProcessPack(const PackGift& pack) const {
  const std::int32_t hearts = Hearts();
  if (hearts >= pack.heartColect) return 1;
  if (pack.heartColect == 0) return 0;
  // A pack whose range is empty or reversed has no way to go: it is full at its threshold.
  if (pack.heartColect <= pack.heart) return 0;
  // The check above keeps the divisor positive, and SetProcessPack comes here only with hearts at
  // or above pack.heart, so the result is not negative. Without the casts, integer division would
  // drop the fraction to 0.
  return static_cast<float>(hearts - pack.heart) / static_cast<float>(pack.heartColect - pack.heart);
}

void GiftPack::ReceiveGiftBtn() {
  UIGift& owner = *screen;
  UserSaveData& save = owner.Save();
  const PackGift* pack = owner.Packs().GetPackGiftById(IdPack);
  // Offered only above the threshold and once; a second tap in the same frame gives nothing.
  if (!pack || pack->heartColect >= Hearts()) return;
  if (std::find(save.unlockerGiftPack.begin(), save.unlockerGiftPack.end(), IdPack) != save.unlockerGiftPack.end())
    return;
  // A code missing from the catalogue is skipped, and the pack still counts as received.
  for (const auto& code : pack->codeItem)
    if (auto dress = owner.Dresses().Find(code)) save.ActiveDress(*dress);
  SetActive(receiveBtn, false);
  SetActive(receiveImg, true);
  SetActive(receive, false);
  owner.ShowPopupReceive(*pack);
  // The id and the counter change before SaveUserData so that this save includes them; without the
  // id the pack would be offered again after a restart.
  save.unlockerGiftPack.push_back(IdPack);
  GAManager::SetUserProperty("collect_gift_pack", ++save.userInfo.log.count_collect_gift_pack);
  GAManager::LogEvent("collect_gift_pack");
  save.SaveUserData();
}

void GiftPack::TryItGiftbtn() {
  UIGift& owner = *screen;
  UserSaveData& save = owner.Save();
  const PackGift* pack = owner.Packs().GetPackGiftById(IdPack);
  if (!pack) return;
  // From the room no doll is being edited (leaving the editor clears her): the pack goes on a
  // fresh doll, or the editor would show the clothes floating with no body and save nothing.
  if (save.currentDoll.uid.empty()) save.CreateNewDoll();
  // Uses SetDress where ReceiveGiftBtn uses ActiveDress, and adds nothing to unlockerGiftPack, so
  // the pack can still be received later.
  for (const auto& code : pack->codeItem)
    if (auto dress = owner.Dresses().Find(code)) save.SetDress(*dress);
  // Leaves without going through CloseUiGift, so its ShowInterAd call is not made on the way to
  // the editor.
  if (owner.hideForTryIt) {
    owner.hideForTryIt();
  } else {
    owner.sceneObject().SetActive(false);
  }
  save._gameState->ChangeScreen(GameScreen::DollBuild);
}

// ---- screen ----------------------------------------------------------------------------

UserSaveData& UIGift::Save() {
  if (!userData) userData = &rewards::LoadedSave();
  return *userData;
}

GiftPackData& UIGift::Packs() {
  if (!giftPackData) giftPackData = &GiftPackData::Instance();
  return *giftPackData;
}

const DressDb& UIGift::Dresses() {
  if (!dressDb) dressDb = Save().dressDb;
  return *dressDb;
}

void UIGift::InitGiftPack() {
  if (built_) return;
  built_ = true;
  for (const auto& pack : Packs().packGifts) {
    GiftPack* card = giftPackTemplate && giftContentGrup ? giftPackTemplate(giftContentGrup.get()) : nullptr;
    if (!card) continue;
    card->screen = this;
    card->InitGiftPack(pack);
    // Each new card goes to the top, so three packs are listed 2, 1, 0 while giftPacks keeps them
    // in pack order.
    card->sceneObject().SetSiblingIndex(0);
    giftPacks.emplace_back(card);
  }
}

void UIGift::ReloadProcess() {
  const std::int32_t hearts = Save().userInfo.heart;
  if (textHear) textHear->text = std::to_string(hearts);
  // Every card is brought up to date: hearts may have crossed several thresholds since the
  // screen was last shown (one show can earn a lot).
  const auto& packs = Packs().packGifts;
  for (std::size_t i = 0; i < packs.size() && i < giftPacks.size(); ++i)
    if (giftPacks[i]) giftPacks[i]->InitGiftPack(packs[i]);
  ScrollToNextPack();
}

// Aims at the first pack not received yet, or at the last pack when all are. With 5 cards and only
// pack 0 received, next is 1 and the index from the top is 5 - 1 - 1 = 3, which ScrollToCard turns
// into position 1 - 3/4 = 0.25.
void UIGift::ScrollToNextPack() {
  const auto& packs = Packs().packGifts;
  const auto& received = Save().unlockerGiftPack;
  const std::size_t count = std::min(packs.size(), giftPacks.size());
  // count is unsigned, so count - 1 below would wrap round on an empty list.
  if (count == 0) return;
  std::size_t next = count - 1;
  for (std::size_t i = 0; i < count; ++i) {
    if (std::find(received.begin(), received.end(), packs[i].packId) == received.end()) {
      next = i;
      break;
    }
  }
  // The last pack of the ladder is the list's first card.
  rewards::ScrollToCard(packList.get(), count - 1 - next, count);
}

void UIGift::ShowPopupReceive(const PackGift& pack) {
  // Runs over the slots, not the codes, so that slots left showing by a larger pack are hidden
  // again. The size check stands first because codeItem may be shorter than packItems.
  for (std::size_t i = 0; i < packItems.size(); ++i) {
    engine::SceneObject* slot = packItems[i].get();
    if (!slot) continue;
    const bool known = i < pack.codeItem.size() && Dresses().Find(pack.codeItem[i]);
    slot->SetActive(known);
    if (known && slot->ChildCount() > 0)
      rewards::ShowDressIcon(slot->Child(0)->GetComponent<engine::Image>(), Dresses(), pack.codeItem[i]);
  }
  SetActive(popupReceive, true);
  Kova::Scripts::SoundManager::PlaySfx(Sfx::Fanfare);
}

void UIGift::ClosePopupReceive() { SetActive(popupReceive, false); }

void UIGift::CloseUiGift() {
  if (closeScreen) {
    closeScreen();
  } else {
    sceneObject().SetActive(false);
  }
  rewards::ShowInterAd("CloseUiGift");
}

void UIGift::OnEnable() {
  rewards::ShowBanner();
  // Until InitGiftPack has built the cards there is nothing to bring up to date; on later shows
  // this picks up hearts earned in between.
  if (built_) ReloadProcess();
}

void UIGift::Start() { ClosePopupReceive(); }
