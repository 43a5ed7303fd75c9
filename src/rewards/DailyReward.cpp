// The daily-reward screen, its day panels, item slots and claim popup.
#include <algorithm>
#include <cstdio>

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "rewards/RewardAds.h"
#include "rewards/RewardItemIcon.h"
#include "rewards/RewardSave.h"
#include "rewards/UIDailyReward.h"
#include "rewards/UnlocksIn.h"
#include "services/analytics/GAManager.h"
#include "startup/SoundManager.h"

using Kova::Firebase::Analytics::GAManager;

namespace {

bool Contains(const std::vector<std::int32_t>& list, std::int32_t value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

void ShowRewardIcon(engine::Image* image, const ItemDailyReward& reward, const DailyInitData& data) {
  if (reward.itemDailyType == ItemDailyType::Item) rewards::ShowItemIcon(image, *data.itemDb, reward.code);
  else rewards::ShowDressIcon(image, *data.dressDb, reward.code);
}

void SetActive(const engine::Ref<engine::SceneObject>& object, bool active) {
  if (object) object->SetActive(active);
}

template <class T>
void SetActive(const engine::Ref<T>& component, bool active) {
  if (component) component->sceneObject().SetActive(active);
}

void CountDailyReward(UserSaveData& save) {
  GAManager::SetUserProperty("count_daily_reward", ++save.userInfo.log.count_daily_reward);
}

}  // namespace

// ---- item slot -------------------------------------------------------------------------

void ItemDailyRewardRender::InitItemReward(const ItemDailyReward& reward, const DailyInitData& data) {
  ShowRewardIcon(itemReward.get(), reward, data);
}

// ---- day panel -------------------------------------------------------------------------

void DayDailyRewardRender::InitDayDailyReward(const DayDailyObject& dayObject, bool isClaim,
                                              const DailyInitData& data) {
  // All slots are hidden first because the loop below shows only as many as there are items: with
  // 4 slots and 2 items, slots 2 and 3 stay hidden.
  for (auto& slot : itemRewards) SetActive(slot, false);
  const std::size_t shown = std::min(itemRewards.size(), dayObject.itemDailyRewards.size());
  for (std::size_t i = 0; i < shown; ++i) {
    auto& slot = itemRewards[i];
    if (!slot) continue;
    SetActive(slot, true);
    SetActive(slot->tick, isClaim);
    slot->InitItemReward(dayObject.itemDailyRewards[i], data);
  }
  SetActive(received, isClaim);
  SetActive(btnClaim, !isClaim);
  if (textGives) textGives->text = GivesCaption(dayObject, data);
}

std::string DayDailyRewardRender::GivesCaption(const DayDailyObject& dayObject, const DailyInitData& data) {
  std::vector<std::string_view> kinds;
  for (const auto& reward : dayObject.itemDailyRewards) {
    if (reward.itemDailyType == ItemDailyType::Dress) {
      if (auto dress = data.dressDb->Find(reward.code)) kinds.push_back(rewards::KindName(dress->type));
    } else if (auto item = data.itemDb->Find(reward.code)) {
      kinds.push_back(rewards::KindName(item->type));
    }
  }
  return rewards::KindsCaption(kinds);
}

void DayDailyRewardRender::ClaimBtn() {
  UIDailyReward* owner = screen.get();
  if (!owner) return;
  UserSaveData& save = owner->Save();
  // day counts from 0 while dayLogin is a number of days: with dayLogin 3, days 0, 1 and 2 pass
  // the check below and day 3 is refused.
  const DayDailyObject* dayObject = owner->Calendar().GetDay(day);
  // A claim is only offered on an unlocked, unclaimed day; a late ad reward or a second tap
  // in the same frame must not hand the day out twice.
  if (!dayObject || day >= save.userInfo.dayLogin || Contains(save.dailyReward, day)) return;
  if (dayObject->checkClaimAds) {
    // The reward arrives later; the panel may be gone by then.
    engine::Ref<DayDailyRewardRender> self(this);
    rewards::ShowRewardedAd(AdPlacement, [self] {
      if (self) self->ClaimByAdReward();
    });
    return;
  }
  engine::Log::Info("Claim Reward");
  CollectDay(*dayObject);
  GAManager::LogEvent("daily_reward_claim_free", "item_name", std::to_string(day));
  CountDailyReward(save);
}

// Looks everything up again, since the save can change while the ad runs: if two ads for one day
// both pay out, the first puts the day in dailyReward and the second stops at the check.
void DayDailyRewardRender::ClaimByAdReward() {
  UIDailyReward* owner = screen.get();
  if (!owner) return;
  UserSaveData& save = owner->Save();
  const DayDailyObject* dayObject = owner->Calendar().GetDay(day);
  if (!dayObject || day >= save.userInfo.dayLogin || Contains(save.dailyReward, day)) return;
  engine::Log::Info("Claim Reward Ads");
  CollectDay(*dayObject);
  GAManager::LogEvent("daily_reward_claim_ad", "item_name", std::to_string(day));
  GAManager::SetUserProperty("count_rewarded_ad_viewed", ++save.userInfo.log.count_rewarded_ad_viewed);
  CountDailyReward(save);
}

// Hands the day out without checks of its own: both callers have already found the screen and
// confirmed that the day is unlocked and unclaimed. An item whose code is not in its catalogue is
// skipped, and the day still counts as claimed.
void DayDailyRewardRender::CollectDay(const DayDailyObject& dayObject) {
  UIDailyReward* owner = screen.get();
  UserSaveData& save = owner->Save();
  const DailyInitData& data = owner->Calendar();
  for (const auto& reward : dayObject.itemDailyRewards) {
    if (reward.itemDailyType == ItemDailyType::Dress) {
      if (auto dress = data.dressDb->Find(reward.code)) save.ActiveDress(*dress);
    } else if (auto item = data.itemDb->Find(reward.code)) {
      save.ActiveItem(*item);
    }
  }
  SetActive(received, true);
  SetActive(btnClaim, false);
  for (auto& slot : itemRewards)
    if (slot) SetActive(slot->tick, true);
  owner->ShowPopupDailyReward(dayObject.itemDailyRewards);
  // The day has to be in the list before SaveUserData; saved without it, the day would be offered
  // again after a restart.
  save.dailyReward.push_back(day);
  save.SaveUserData();
}

// ---- claim popup -----------------------------------------------------------------------

void PopupGetDailyReward::LoadItemIcon(const std::vector<ItemDailyReward>& items, const DailyInitData& data) {
  for (auto& slot : itemsReward) SetActive(slot, false);
  const std::size_t shown = std::min(itemsReward.size(), items.size());
  for (std::size_t i = 0; i < shown; ++i) {
    engine::SceneObject* slot = itemsReward[i].get();
    if (!slot) continue;
    auto* image = slot->ChildCount() > 0 ? slot->Child(0)->GetComponent<engine::Image>() : nullptr;
    ShowRewardIcon(image, items[i], data);
    slot->SetActive(true);
  }
}

void PopupGetDailyReward::ClosePopupGetDailyReward() { sceneObject().SetActive(false); }

// ---- screen ----------------------------------------------------------------------------

DailyRewardData& UIDailyReward::Days() {
  // Built on first use, so a different userSaveData or dailyInitData must be set before that; a
  // later change does not rebuild it.
  if (!dailyRewardData) dailyRewardData = std::make_unique<DailyRewardData>(Save(), Calendar());
  return *dailyRewardData;
}

DailyInitData& UIDailyReward::Calendar() {
  if (!dailyInitData) dailyInitData = &DailyInitData::Instance();
  return *dailyInitData;
}

UserSaveData& UIDailyReward::Save() {
  if (!userSaveData) userSaveData = &rewards::LoadedSave();
  return *userSaveData;
}

void UIDailyReward::OnEnable() { rewards::ShowMRec(); }

void UIDailyReward::Start() { InitDailyReward(); }

// Builds the panels once; a second run would append a second set. Panel i shows calendar day i,
// and LoadStatusDailyReward and RefreshClaimInPanel index dayDailyRenders on that basis.
void UIDailyReward::InitDailyReward() {
  if (built_) return;
  built_ = true;
  DailyInitData& data = Calendar();
  Days().SetStatusDayDaily();
  maxDay = static_cast<int>(data.dayDailyObjects.size());
  for (int i = 0; i < maxDay && dayDailePref && dailyRewardTransform; ++i) {
    DayDailyRewardRender* panel = dayDailePref(&dailyRewardTransform->sceneObject());
    dayDailyRenders.emplace_back(panel);
    panel->screen = this;
    panel->userSaveData = &Save();
    panel->day = i;
    panel->InitDayDailyReward(data.dayDailyObjects[i], Contains(Save().dailyReward, i), data);
    if (panel->textDay) panel->textDay->text = "Day " + std::to_string(i + 1);
  }
  // InitDayDailyReward shows the claim button on an unclaimed day even if it is locked. This call
  // takes the button off the locked days, so it must come after the loop.
  LoadDailyRewardData();
  RefreshClaimInPanel();
}

void UIDailyReward::LoadDailyRewardData() {
  Days().LoadDailyData();
  Days().SetStatusDayDaily();
  // Painting comes last because it reads statusDay from the calendar. UnlockDueDay can lead here
  // before the panels exist; the list is then empty and nothing is painted until InitDailyReward
  // has built them.
  LoadStatusDailyReward();
}

// Repaints in two passes: the first gives the panels the locked look, the second walks from day 0
// up to the first locked day. With days 0 to 2 unlocked, panels 0 to 2 get a button or a received
// mark, panel 2 also the glow, panel 3 the countdown, and the later ones stay as the first pass
// left them.
void UIDailyReward::LoadStatusDailyReward() {
  for (auto& panel : dayDailyRenders) {
    if (!panel) continue;
    SetActive(panel->received, false);
    SetActive(panel->btnClaim, false);
    SetActive(panel->textClaimIn, false);
    SetActive(panel->glow, false);
    SetActive(panel->shadow, true);
    SetActive(panel->locked, true);
  }
  const DailyInitData& data = Calendar();
  for (std::size_t i = 0; i < dayDailyRenders.size() && i < data.dayDailyObjects.size(); ++i) {
    DayDailyRewardRender* panel = dayDailyRenders[i].get();
    if (!panel) continue;
    const DayDailyObject& dayObject = data.dayDailyObjects[i];
    if (!dayObject.statusDay) {
      // The latest unlocked day is known only on reaching the first locked one, so the panel
      // before it is highlighted here, over the colour its own round gave it. With all days
      // unlocked this branch is not reached and no panel is highlighted.
      if (DayDailyRewardRender* latest = i > 0 ? dayDailyRenders[i - 1].get() : nullptr) {
        if (latest->background) latest->background->color = choose;
        SetActive(latest->glow, true);
      }
      SetActive(panel->textClaimIn, true);
      SetActive(panel->locked, false);
      break;
    }
    SetActive(panel->shadow, false);
    SetActive(panel->locked, false);
    const bool claimed = Contains(Save().dailyReward, static_cast<std::int32_t>(i));
    SetActive(panel->btnClaim, !claimed);
    SetActive(panel->received, claimed);
    // The first pass leaves colours alone, so a card highlighted earlier gets its plain colour
    // back here.
    if (panel->background) panel->background->color = defause;
    if (auto* image = panel->btnClaim ? panel->btnClaim->sceneObject().GetComponent<engine::Image>() : nullptr)
      image->sprite = dayObject.checkClaimAds ? imgClaimAdsBtn : imgClaimBtn;
  }
}

std::string UIDailyReward::GetTextClaimin() {
  const std::tm now = engine::Time::LocalNow();
  char text[40];
  // Counts down to local midnight and reaches 00:00:00 at 23:59:59: at 21:15:40 it gives 02:44:19.
  // tm_sec may be 60 in a leap second, and the min keeps that from printing as -1.
  std::snprintf(text, sizeof text, "%02d:%02d:%02d", 23 - now.tm_hour, 59 - now.tm_min, 59 - std::min(now.tm_sec, 59));
  return text;
}

void UIDailyReward::ShowPopupDailyReward(const std::vector<ItemDailyReward>& items) {
  PopupGetDailyReward* popup = popupGetReward.get();
  const DailyInitData& data = Calendar();
  // If none of the codes is in its catalogue, the popup would open without pictures, so it stays
  // closed and the fanfare is not played.
  const bool anyFound = std::any_of(items.begin(), items.end(), [&](const ItemDailyReward& item) {
    return item.itemDailyType == ItemDailyType::Item ? data.itemDb->Find(item.code) != nullptr
                                                     : data.dressDb->Find(item.code) != nullptr;
  });
  if (!popup || !anyFound) return;
  popup->LoadItemIcon(items, Calendar());
  popup->sceneObject().SetActive(true);
  Kova::Scripts::SoundManager::PlaySfx(Sfx::Fanfare);
}

void UIDailyReward::OnCloseUIDaily() {
  if (closeScreen) {
    closeScreen();
  } else {
    sceneObject().SetActive(false);
  }
  rewards::ShowInterAd("");
}

void UIDailyReward::Update() {
  timer -= static_cast<float>(engine::Time::deltaTime());
  if (timer > 0) return;
  // Open across midnight, the next day unlocks here: the home button that also checks is hidden.
  UnlockDueDay();
  // Runs after the unlock, which may have moved dayLogin on, so that the countdown goes to the
  // panel of the new next day.
  RefreshClaimInPanel();
  timer = 1;
}

void UIDailyReward::UnlockDueDay() {
  const UserInfo& info = Save().userInfo;
  // Once dayLogin reaches the calendar's length nothing is left to unlock, and stopping here
  // spares a reload on each one-second check.
  if (info.dayLogin >= static_cast<std::int32_t>(Calendar().dayDailyObjects.size())) return;
  const LocalDateTime now = LocalDateTime::FromTm(engine::Time::LocalNow());
  // 86400 is one day in seconds: a dateLogin of Monday 00:00:00 comes due at Tuesday 00:00:00.
  if (now.TotalSeconds() >= info.dateLogin.TotalSeconds() + 86400) LoadDailyRewardData();
}

void UIDailyReward::RefreshClaimInPanel() {
  // The count of unlocked days is also the index of the first locked one: with dayLogin 3, panel 3
  // counts down. On a finished calendar, or before the panels are built, the index falls outside
  // the list and nothing is written.
  const std::int32_t next = Save().userInfo.dayLogin;
  if (next < 0 || next >= static_cast<std::int32_t>(dayDailyRenders.size())) return;
  dayDailyClaimIn = dayDailyRenders[next];
  if (dayDailyClaimIn && dayDailyClaimIn->textClaimIn)
    dayDailyClaimIn->textClaimIn->text = rewards::UnlocksIn(GetTextClaimin(), "\n");
}
