// One card of the online-reward screen: a group's outfit picture, its item slots and one
// action at a time — Get now (a rewarded ad during the countdown, shown with the time
// left), Receive (free, once the countdown is over), Try it (the group is complete), or a
// description while the group waits its turn. Made from UIOnlineReward's card template.
// Rule: every claim goes through ColectItem, which hands out the next `rewardOneTime` items
// of the group and restarts the countdown.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "data/OnlineRewardData.h"
#include "data/StatePopupOnline.h"
#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "rewards/ItemOnlineRewradRender.h"

class UIOnlineReward;

class PopupOnlineRewardRender : public engine::Component {
 public:
  static constexpr std::string_view GetNowPlacement = "OnlineReward GetNow";
  static constexpr std::string_view AdsPlacement = "OnlineReward AdsButton";

  std::int32_t IdPopup = 0;
  /// Card colours: pink while the group is being earned, yellow once it can be tried on.
  engine::Color popupPink = engine::Color::White();
  engine::Color popupYellow = engine::Color::White();
  engine::Ref<engine::Image> background;
  engine::Ref<engine::Button> btnGetNow, btnReceive, btnAds, btnTryIt;
  engine::Ref<engine::SceneObject> timeReward;
  engine::Ref<engine::Text> textTime, textDescription, textReceive;
  std::function<ItemOnlineRewradRender*(engine::SceneObject* parent)> itemOnlineRewardRender;
  engine::Ref<engine::SceneObject> grupItemOnline;
  engine::Ref<engine::Image> costumeShow;
  std::vector<engine::Ref<ItemOnlineRewradRender>> itemOnlineRewardRenders;
  /// The screen that made this card.
  engine::Ref<UIOnlineReward> screen;
  StatePopupOnline state = StatePopupOnline::NoThing;

  void InitPopupOnlineRewrad(RewardOnlineGroup& group, bool groupState, bool isClaimAll);
  void ChangeStatePopupOnlineReward(StatePopupOnline s);

  void GetNowButton();
  void ReceiveButton();
  void AdsButton();
  void TryItButton();

  /// Hands out the group's next items, marks them, moves on when the group is complete.
  /// The items taken, in order.
  std::vector<ItemOnlineReward> ColectItem();
  /// The rewarded ad of Get now was watched to the end: the next items are handed out.
  void ClaimByAdReward();

 private:
  void ClaimByAd(std::string_view placement);
};
