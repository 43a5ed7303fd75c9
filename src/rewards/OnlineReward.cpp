// The online-reward countdown, screen, cards, item slots, claim popup and home button.
#include <algorithm>
#include <cstdio>

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "rewards/BtnOnlineReward.h"
#include "rewards/CardList.h"
#include "rewards/RewardAds.h"
#include "rewards/RewardItemIcon.h"
#include "rewards/RewardSave.h"
#include "rewards/UnlocksIn.h"
#include "services/analytics/GAManager.h"
#include "startup/SoundManager.h"

using Kova::Firebase::Analytics::GAManager;

namespace {

// A plain scan with ==, so the list needs no particular order and an empty one gives false.
template <class List, class Value>
bool Contains(const List& list, const Value& value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

// An unset reference is skipped, so a screen built without some of its parts still works.
void SetActive(const engine::Ref<engine::SceneObject>& object, bool active) {
  if (object) object->SetActive(active);
}

// For components: their scene object is switched. A Ref to a SceneObject matches both overloads
// equally well, and the language then prefers the plain function above to this template.
template <class T>
void SetActive(const engine::Ref<T>& component, bool active) {
  if (component) component->sceneObject().SetActive(active);
}

}  // namespace

// ---- countdown -------------------------------------------------------------------------

engine::Ref<TimeCountDownManager> TimeCountDownManager::instance;

// The first manager to wake becomes the shared one; a later one does not replace it.
void TimeCountDownManager::Awake() {
  if (!instance) instance = this;
}

// The timer is filled before started_ is raised, so whoever sees the flag set also sees a loaded
// timer.
void TimeCountDownManager::Start() {
  ReLoadTimer();
  started_ = true;
}

// A data object set beforehand is used as it is; otherwise the shared instance is fetched on first
// use and kept.
OnlineRewardData& TimeCountDownManager::Data() {
  if (!onlineRewardData) onlineRewardData = &OnlineRewardData::Instance();
  return *onlineRewardData;
}

// Puts the full waiting time back. Start calls it once, and ColectItem calls it after each
// successful handout, free or by ad.
void TimeCountDownManager::ReLoadTimer() { timer = Data().timeReward; }

void TimeCountDownManager::Update() {
  // Only time in the foreground counts.
  if (paused_) return;
  // At most one tick runs per frame. After a long frame delay stays at or below zero, so the
  // following frames tick until the lost seconds are made up.
  delay -= static_cast<float>(engine::Time::deltaTime());
  if (delay > 0) return;
  // The overshoot carries into the next second, so frame steps that do not divide a second
  // evenly never slow the countdown down.
  delay += 1;
  Tick();
}

// Takes one second off, or offers the claim when less than one is left. From 2, two ticks bring
// the timer to 0 and the third turns the current card to Receive. The timer then rests there, and
// repeating the change does no harm, until ReLoadTimer fills it again.
void TimeCountDownManager::Tick() {
  UIOnlineReward* screen = uiOnlineReward.get();
  if (screen && screen->AvailableAllReward()) return;  // nothing is left to earn
  if (timer >= 1) {
    timer -= 1;
    return;
  }
  // Without a screen or a current card the countdown still runs down; there is just no card to
  // switch.
  if (PopupOnlineRewardRender* current = screen ? screen->popupOnlineCurrent.get() : nullptr)
    current->ChangeStatePopupOnlineReward(StatePopupOnline::Receive);
}

std::string TimeCountDownManager::GetTimecountDown() const {
  // Fractions are dropped and negative values count as 0. Minutes do not roll over into hours:
  // 125.9 gives "02:05" and 3725 gives "62:05".
  const int whole = std::max(0, static_cast<int>(timer));
  char text[32];
  std::snprintf(text, sizeof text, "%02d:%02d", whole / 60, whole % 60);
  return text;
}

// ---- item slot and popup ---------------------------------------------------------------

void ItemOnlineRewradRender::InitItemOnlineReward(const ItemOnlineReward& item, bool isClaim, const DressDb& dressDb) {
  rewards::ShowDressIcon(itemImage.get(), dressDb, item.itemCode);
  SetActive(shadow, !isClaim);
  SetActive(tick, isClaim);
}

// Ends in the same look as InitItemOnlineReward with isClaim true, without asking for the icon
// again.
void ItemOnlineRewradRender::ColectedItem() {
  SetActive(shadow, false);
  SetActive(tick, true);
}

void PopupColectReward::LoadItemRewardColected(const std::vector<ItemOnlineReward>& items, const DressDb& dressDb) {
  // Hides the slots of the previous claim first, or a shorter claim would still show its
  // leftovers.
  for (auto& slot : itemTransform) SetActive(slot, false);
  // The popup lists no more items than it has slots: five items and three slots show the first
  // three. The other two are left out of the list, not out of the claim.
  const std::size_t shown = std::min(items.size(), itemTransform.size());
  for (std::size_t i = 0; i < shown; ++i) {
    engine::SceneObject* slot = itemTransform[i].get();
    if (!slot) continue;
    slot->SetActive(true);
    if (slot->ChildCount() > 0) rewards::ShowDressIcon(slot->Child(0)->GetComponent<engine::Image>(), dressDb, items[i].itemCode);
  }
}

// ---- card ------------------------------------------------------------------------------

void PopupOnlineRewardRender::InitPopupOnlineRewrad(RewardOnlineGroup& group, bool groupState, bool isClaimAll) {
  // screen is dereferenced at once, so it must be set before this call, as InitDataOnlineReward
  // does.
  UIOnlineReward& owner = *screen;
  IdPopup = group._idOnlineGroup;
  if (costumeShow) {
    if (auto picture = rewards::Picture(group.sprite)) {
      costumeShow->sprite = *picture;
      costumeShow->color = engine::Color::White();
    } else {
      // Without a picture the image is made fully transparent; an Image with no sprite could
      // otherwise show as a plain block.
      costumeShow->color = {0, 0, 0, 0};
    }
  }
  const auto& unlocked = owner.Save().unlockedDress;
  for (auto& item : group.itemOnlineRewards) {
    ItemOnlineRewradRender* slot =
        itemOnlineRewardRender && grupItemOnline ? itemOnlineRewardRender(grupItemOnline.get()) : nullptr;
    // Written before the slot check, because ColectItem picks the next items by this status
    // whether or not a slot could be made.
    item.status = Contains(unlocked, item.itemCode);
    if (!slot) continue;
    itemOnlineRewardRenders.emplace_back(slot);
    slot->InitItemOnlineReward(item, item.status, *owner.Data().dressDb);
  }
  // Owning each item completes the group even if it was never claimed here. Other groups start as
  // NoThing, and GetPopupOnlineCurrent then chooses the one to earn.
  if (isClaimAll) group.state = true;
  ChangeStatePopupOnlineReward(group.state || groupState ? StatePopupOnline::TryIt : StatePopupOnline::NoThing);
}

// The one place where a card changes state. Each part is switched on or off by comparing with s,
// so moving between two states leaves nothing of the old one behind.
void PopupOnlineRewardRender::ChangeStatePopupOnlineReward(StatePopupOnline s) {
  state = s;
  SetActive(btnGetNow, s == StatePopupOnline::GetNow);
  SetActive(timeReward, s == StatePopupOnline::GetNow);
  SetActive(btnReceive, s == StatePopupOnline::Receive);
  SetActive(textReceive, s == StatePopupOnline::Receive);
  SetActive(btnAds, s == StatePopupOnline::Ads);
  SetActive(btnTryIt, s == StatePopupOnline::TryIt);
  SetActive(textDescription, s == StatePopupOnline::NoThing);
  // A waiting card returns here and keeps whatever background colour it had.
  if (!background || s == StatePopupOnline::NoThing) return;
  const bool earning = s == StatePopupOnline::GetNow || s == StatePopupOnline::Receive;
  background->color = earning ? popupPink : popupYellow;
}

// Takes the next items that are not yet unlocked, marks them in the shared group data and on the
// slots, then either completes the group or leaves it on Get now. The result is empty when there
// was nothing to take, which ClaimByAdReward uses to skip its statistics.
std::vector<ItemOnlineReward> PopupOnlineRewardRender::ColectItem() {
  UIOnlineReward& owner = *screen;
  OnlineRewardData& data = owner.Data();
  UserSaveData& save = owner.Save();
  RewardOnlineGroup* group = data.GetRewardOnlineById(IdPopup);
  // A complete group has nothing left to hand out (a late ad reward, a second tap).
  if (!group || group->state) return {};

  // Pointers into the group's own list, so setting status below changes the shared data and not a
  // copy. They stay valid because the list is not resized here.
  std::vector<ItemOnlineReward*> remaining;
  for (auto& item : group->itemOnlineRewards)
    if (!item.status) remaining.push_back(&item);
  // At least one item per claim. A zero setting would hand out nothing, and a negative one would
  // turn into a huge number in the cast.
  const std::size_t perClaim = static_cast<std::size_t>(std::max(1, data.rewardOneTime));
  const std::size_t count = std::min(perClaim, remaining.size());
  std::vector<ItemOnlineReward> taken;
  for (std::size_t i = 0; i < count; ++i) {
    ItemOnlineReward& item = *remaining[i];
    if (auto dress = data.dressDb->Find(item.itemCode)) {
      save.ActiveDress(*dress);
      item.status = true;
    }
    taken.push_back(item);
  }
  // Slots follow the items one to one; a skipped code keeps its shadow.
  for (std::size_t i = 0; i < itemOnlineRewardRenders.size() && i < group->itemOnlineRewards.size(); ++i)
    if (group->itemOnlineRewards[i].status && itemOnlineRewardRenders[i]) itemOnlineRewardRenders[i]->ColectedItem();
  // Holds for a claim that leaves items over; the last claim of the group replaces it with TryIt
  // below.
  ChangeStatePopupOnlineReward(StatePopupOnline::GetNow);

  // remaining was counted before the handout, so this asks whether the claim reached the end. With
  // two per claim and five items the counts are 5, 3 and 1, and the third claim completes the
  // group.
  if (remaining.size() <= perClaim) {
    if (!Contains(save.onlineAvailable, IdPopup)) {
      // Must come before GetNextPopupOnline, which skips groups by this flag and would otherwise
      // choose this same card again.
      group->state = true;
      if (!Contains(save.onlineReward, IdPopup)) save.onlineReward.push_back(IdPopup);
      save.SaveUserData();
      owner.GetNextPopupOnline();
    }
    ChangeStatePopupOnlineReward(StatePopupOnline::TryIt);
  }
  if (TimeCountDownManager* countdown = TimeCountDownManager::instance.get()) countdown->ReLoadTimer();
  owner.ShowPopupColectReward(taken);
  // Incremented first, so the property includes this claim.
  GAManager::SetUserProperty("count_online_reward", ++save.userInfo.log.count_online_reward);
  return taken;
}

void PopupOnlineRewardRender::ReceiveButton() {
  // A free claim needs the finished countdown. The first tap moves the card out of Receive, so a
  // quick second tap ends here.
  if (state != StatePopupOnline::Receive) return;
  ColectItem();
  GAManager::LogEvent("online_reward_claim_free", "item_name", std::to_string(IdPopup));
}

void PopupOnlineRewardRender::GetNowButton() { ClaimByAd(GetNowPlacement); }

void PopupOnlineRewardRender::AdsButton() { ClaimByAd(AdsPlacement); }

void PopupOnlineRewardRender::ClaimByAd(std::string_view placement) {
  // The reward arrives later; the card may be gone, or its group completed, by then.
  engine::Ref<PopupOnlineRewardRender> self(this);
  // The claim itself runs in the callback; until then the card and the countdown stay as they are.
  rewards::ShowRewardedAd(placement, [self] {
    if (self) self->ClaimByAdReward();
  });
}

void PopupOnlineRewardRender::ClaimByAdReward() {
  // Views that handed out nothing are not counted or logged.
  if (ColectItem().empty()) return;
  GAManager::LogEvent("online_reward_claim_ad", "item_name", std::to_string(IdPopup));
  UserSaveData& save = screen->Save();
  GAManager::SetUserProperty("count_rewarded_ad_viewed", ++save.userInfo.log.count_rewarded_ad_viewed);
}

void PopupOnlineRewardRender::TryItButton() {
  UIOnlineReward& owner = *screen;
  UserSaveData& save = owner.Save();
  const RewardOnlineGroup* group = owner.Data().GetRewardOnlineById(IdPopup);
  if (!group) return;
  // Trying on dresses a fresh doll in the editor and unlocks nothing: the buttons sit in the
  // room, which has no dress-up stage, and on the theme selection, whose show stage waits for
  // a drawn theme (there she would be scored for no theme).
  save.CreateNewDoll();
  save._gameState->ChangeScreen(GameScreen::DollBuild);
  // Codes missing from the catalogue are passed over, and the doll wears the rest of the outfit.
  for (const auto& item : group->itemOnlineRewards)
    if (auto dress = owner.Data().dressDb->Find(item.itemCode)) save.SetDress(*dress);
  // A host that set the callback decides where to go; otherwise the screen just hides itself.
  if (owner.showHomeAfterTryIt) {
    owner.showHomeAfterTryIt();
  } else {
    owner.sceneObject().SetActive(false);
  }
  GAManager::LogEvent("online_reward_tryit", "item_name", std::to_string(IdPopup));
}

// ---- screen ----------------------------------------------------------------------------

OnlineRewardData& UIOnlineReward::Data() {
  if (!onlineRewardData) onlineRewardData = &OnlineRewardData::Instance();
  return *onlineRewardData;
}

UserSaveData& UIOnlineReward::Save() {
  if (!userSaveData) userSaveData = &rewards::LoadedSave();
  return *userSaveData;
}

// Gives null when no card was made for the group, so callers must check.
PopupOnlineRewardRender* UIOnlineReward::CardOf(std::int32_t groupId) const {
  for (const auto& card : popupOnlineRewardRenders)
    if (card && card->IdPopup == groupId) return card.get();
  return nullptr;
}

// A group without items counts as unlocked, since all_of is true for an empty range.
bool UIOnlineReward::AllItemsUnlocked(const RewardOnlineGroup& group) {
  const auto& unlocked = Save().unlockedDress;
  return std::all_of(group.itemOnlineRewards.begin(), group.itemOnlineRewards.end(),
                     [&](const ItemOnlineReward& item) { return Contains(unlocked, item.itemCode); });
}

// Writes into the shared reward data and touches no card, so BtnOnlineReward can call it whether
// or not the cards have been built.
void UIOnlineReward::SetStateOnlineReward() {
  // A group is complete once claimed to the end, or when other rewards unlocked all of it.
  for (auto& group : Data().rewardOnlineGroups)
    group.state = Contains(Save().onlineReward, group._idOnlineGroup) || AllItemsUnlocked(group);
}

void UIOnlineReward::InitDataOnlineReward() {
  // Builds once; a second pass would add another set of cards.
  if (built_) return;
  built_ = true;
  // Must come before the loop, which passes group.state to each new card.
  SetStateOnlineReward();
  for (auto& group : Data().rewardOnlineGroups) {
    PopupOnlineRewardRender* card = popupOnlineReward && OnlineRewardGroup ? popupOnlineReward(OnlineRewardGroup.get()) : nullptr;
    if (!card) continue;
    card->screen = this;
    popupOnlineRewardRenders.emplace_back(card);
    card->InitPopupOnlineRewrad(group, group.state, AllItemsUnlocked(group));
  }
  GetPopupOnlineCurrent();
}

// Makes the first unfinished group that has a card the current one. With groups done, done, open,
// open, the first two cards get Try it, the third becomes current and the fourth is left as it
// was. It relies on group.state being up to date.
void UIOnlineReward::GetPopupOnlineCurrent() {
  popupOnlineCurrent = nullptr;
  for (auto& group : Data().rewardOnlineGroups) {
    PopupOnlineRewardRender* card = CardOf(group._idOnlineGroup);
    if (!card) continue;
    if (group.state) {
      card->ChangeStatePopupOnlineReward(StatePopupOnline::TryIt);
      continue;
    }
    TimeCountDownManager* countdown = TimeCountDownManager::instance.get();
    // Without a countdown manager the card offers Get now, not a free claim.
    const bool ready = countdown && countdown->ClaimReady();
    card->ChangeStatePopupOnlineReward(ready ? StatePopupOnline::Receive : StatePopupOnline::GetNow);
    popupOnlineCurrent = card;
    // CardOf takes its card from this same list, so the search finds it and the difference is its
    // index.
    const auto at = std::find(popupOnlineRewardRenders.begin(), popupOnlineRewardRenders.end(), popupOnlineCurrent);
    rewards::ScrollToCard(groupList.get(), static_cast<std::size_t>(at - popupOnlineRewardRenders.begin()),
                          popupOnlineRewardRenders.size());
    return;
  }
}

// Used right after a group is completed. It sets Get now without asking the countdown, because
// ColectItem reloads the timer straight afterwards. When no group is left, popupOnlineCurrent
// stays null, and Tick and Update then have no card to change.
PopupOnlineRewardRender* UIOnlineReward::GetNextPopupOnline() {
  popupOnlineCurrent = nullptr;
  for (auto& group : Data().rewardOnlineGroups) {
    if (group.state) continue;
    if (PopupOnlineRewardRender* card = CardOf(group._idOnlineGroup)) {
      card->ChangeStatePopupOnlineReward(StatePopupOnline::GetNow);
      popupOnlineCurrent = card;
      return card;
    }
  }
  return nullptr;
}

// Works from the save and not from group.state, so the answer holds even before
// SetStateOnlineReward has run. It is also true when there are no groups.
bool UIOnlineReward::AvailableAllReward() {
  const auto& groups = Data().rewardOnlineGroups;
  return std::all_of(groups.begin(), groups.end(), [&](const RewardOnlineGroup& group) {
    return Contains(Save().onlineReward, group._idOnlineGroup) || AllItemsUnlocked(group);
  });
}

void UIOnlineReward::ShowPopupColectReward(const std::vector<ItemOnlineReward>& items) {
  PopupColectReward* popup = popupColectReward.get();
  // An empty claim opens no popup and plays no sound.
  if (!popup || items.empty()) return;
  // The slots are filled before the popup is shown, so the previous claim's items do not appear.
  popup->LoadItemRewardColected(items, *Data().dressDb);
  popup->sceneObject().SetActive(true);
  Kova::Scripts::SoundManager::PlaySfx(Sfx::Fanfare);
}

void UIOnlineReward::CloseUIOnlineRewrad() {
  if (closeScreen) {
    closeScreen();
  } else {
    sceneObject().SetActive(false);
  }
  rewards::ShowInterAd("CloseUIOnlineRewrad");
}

void UIOnlineReward::OnEnable() {
  rewards::ShowMRec();
  // Before the cards exist there is nothing to choose, and InitDataOnlineReward does it at the end
  // of building. Later showings choose again and scroll to the current card.
  if (built_) GetPopupOnlineCurrent();
}

// Writes the time left straight away, without waiting for the periodic refresh in Update.
void UIOnlineReward::Start() {
  if (PopupOnlineRewardRender* current = popupOnlineCurrent.get()) {
    if (current->textTime && TimeCountDownManager::instance)
      current->textTime->text = rewards::UnlocksIn(TimeCountDownManager::instance->GetTimecountDown());
  }
  SetActive(popupColectReward, false);
}

void UIOnlineReward::Update() {
  untilRefresh_ -= static_cast<float>(engine::Time::deltaTime());
  if (untilRefresh_ > 0) return;
  // The overshoot is dropped here, unlike in the countdown: this interval only paces the display
  // and measures no time.
  untilRefresh_ = delay;
  PopupOnlineRewardRender* current = popupOnlineCurrent.get();
  TimeCountDownManager* countdown = TimeCountDownManager::instance.get();
  if (!current || !countdown) return;
  if (countdown->ClaimReady()) {
    // Changes a card only from Get now, so one already on Receive is not set again at each
    // refresh.
    if (current->state == StatePopupOnline::GetNow) current->ChangeStatePopupOnlineReward(StatePopupOnline::Receive);
  } else if (current->textTime) {
    current->textTime->text = rewards::UnlocksIn(countdown->GetTimecountDown());
  }
}

// ---- home button -----------------------------------------------------------------------

void BtnOnlineReward::Start() {
  // The shared manager is registered in its Awake, so it has to be awake before this button
  // starts. One assigned beforehand is kept.
  if (!timeCountDown) timeCountDown = TimeCountDownManager::instance;
  if (uiOnlineReward) uiOnlineReward->SetStateOnlineReward();
  Refresh();
}

void BtnOnlineReward::Update() {
  untilRefresh_ -= static_cast<float>(engine::Time::deltaTime());
  if (untilRefresh_ > 0) return;
  untilRefresh_ = delay;
  Refresh();
}

// Finished wins over ready: once everything is earned, a countdown resting at zero must not light
// the dot. Without a screen finished is false, and the button simply follows the countdown.
void BtnOnlineReward::Refresh() {
  TimeCountDownManager* countdown = timeCountDown.get();
  const bool finished = uiOnlineReward && uiOnlineReward->AvailableAllReward();
  const bool ready = !finished && countdown && countdown->ClaimReady();
  if (redDot) redDot->SetActive(ready);
  if (!textTime) return;
  // With nothing to wait for, or no countdown to read, the label is emptied so that no old time
  // stays on it.
  if (finished || !countdown) {
    textTime->text.clear();
  } else {
    textTime->text = ready ? std::string(ClaimNow) : rewards::UnlocksIn(countdown->GetTimecountDown(), "\n");
  }
}

void BtnOnlineReward::ShowUIOnlineReward() {
  if (openScreen) openScreen();
}
