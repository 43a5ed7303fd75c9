/*
 * Keeps the home button's red dot and countdown in step with the save, comparing the number of
 * claimed days with dayLogin. Start fills the data pointers that the other methods dereference, so
 * it has to run first. Start and each one-second tick unlock a due day before they refresh, so the
 * dot appears in the same tick.
 */
#include "rewards/BtnDaily.h"

#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "rewards/RewardSave.h"
#include "rewards/UnlocksIn.h"

void BtnDaily::Start() {
  if (!userData) userData = &rewards::LoadedSave();
  if (!dailyInitData) dailyInitData = &DailyInitData::Instance();
  UnlockDueDay();
  Refresh();
}

void BtnDaily::Update() {
  timer -= static_cast<float>(engine::Time::deltaTime());
  if (timer > 0) return;
  timer = 1;
  UnlockDueDay();
  Refresh();
}

bool BtnDaily::Claimable() const {
  // With dayLogin 3 and two days in dailyReward, 2 < 3 leaves one to claim.
  return static_cast<std::int32_t>(userData->dailyReward.size()) < userData->userInfo.dayLogin;
}

bool BtnDaily::AllClaimed() const {
  return userData->userInfo.dayLogin >= static_cast<std::int32_t>(dailyInitData->dayDailyObjects.size()) &&
         !Claimable();
}

void BtnDaily::OpenDailyReward() {
  if (openScreen) openScreen();
}

void BtnDaily::UnlockDueDay() {
  if (UIDailyReward* screen = uiDailyReward.get()) screen->UnlockDueDay();
}

void BtnDaily::Refresh() {
  if (Claimable()) {
    if (dotRed) dotRed->SetActive(true);
    if (timeCDReward) timeCDReward->text.clear();
    return;
  }
  if (dotRed) dotRed->SetActive(false);
  if (!timeCDReward) return;
  timeCDReward->text = rewards::UnlocksIn(UIDailyReward::GetTextClaimin(), "\n");
  timeCDReward->sceneObject().SetActive(!AllClaimed());
}
