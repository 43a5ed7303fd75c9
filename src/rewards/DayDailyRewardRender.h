// One day panel of the daily-reward screen: "Day N", the day's item slots, and either the
// claim button (free or by rewarded ad), the received mark, or the "Unlocks in" countdown; a
// shadow dims a locked day. Made from UIDailyReward's panel template, one per calendar day.
// Rule: claiming goes through ClaimBtn only, and a day is collected at most once.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/DailyInitData.h"
#include "data/UserSaveData.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "rewards/ItemDailyRewardRender.h"

class UIDailyReward;

class DayDailyRewardRender : public engine::Component {
 public:
  static constexpr std::string_view AdPlacement = "ClaimDailyReward";

  engine::Ref<engine::Text> textDay;
  /// Names what the day gives ("Earrings, backdrop and sticker"), every item of it, the ones
  /// without a slot too.
  engine::Ref<engine::Text> textGives;
  std::vector<engine::Ref<ItemDailyRewardRender>> itemRewards;
  engine::Ref<engine::SceneObject> received;
  engine::Ref<engine::Button> btnClaim;
  engine::Ref<engine::Text> textClaimIn;
  engine::Ref<engine::SceneObject> shadow;
  /// "Locked" on a locked day that is not counting down yet.
  engine::Ref<engine::SceneObject> locked;
  /// The card's background: the screen swaps its look for the latest unlocked day.
  engine::Ref<engine::Image> background;
  /// Glow behind the card of the latest unlocked day.
  engine::Ref<engine::SceneObject> glow;
  UserSaveData* userSaveData = nullptr;
  /// The screen that made this panel.
  engine::Ref<UIDailyReward> screen;
  std::int32_t day = 0;

  /// Slots for the day's items (ticked when claimed), the received mark or the claim button.
  void InitDayDailyReward(const DayDailyObject& dayObject, bool isClaim, const DailyInitData& data);
  /// Claims the day: free, or after a rewarded ad when the day asks for one.
  void ClaimBtn();
  /// The rewarded ad of an ad day was watched to the end: the day is collected.
  void ClaimByAdReward();
  /// The kinds of the day's items that are in the catalogues, joined.
  static std::string GivesCaption(const DayDailyObject& dayObject, const DailyInitData& data);

 private:
  void CollectDay(const DayDailyObject& dayObject);
};
